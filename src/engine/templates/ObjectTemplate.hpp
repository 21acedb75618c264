#pragma once

#include "engine/core/Math.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One component of a template node: its registered type name and its JSON object, "type"
// included, for the component's builder to read its fields from.
struct ComponentTemplate {
    std::string type;
    nlohmann::json fields;
};

// A parsed object template ("prefab"): a tree of nodes, each becoming one scene object. The file
// is one JSON object per node:
//
//   { "name": "Field", "active": true, "layer": "Item",
//     "position": [0, 1.5, 0], "rotation": 90, "scale": [1, 1],
//     "components": [ { "type": "SpriteRenderer", "sprite": "bg" } ],
//     "children": [ { "name": "Tween" } ] }
//
// Every key may be left out: name (default: the last part of the template key for the root,
// "GameObject" below it), active (true), layer (a name of the layer table or a number 0..31;
// Default), position ([x, y] or [x, y, z], local; 0), rotation (local degrees about z; 0),
// scale ([x, y] or [x, y, z]; 1). A field of the wrong kind is logged and keeps its default. The
// structure must hold: "components" and "children" arrays of objects, every component with a
// "type" text, at most 64 levels deep; otherwise the template is malformed.
struct ObjectTemplate {
    std::string name = "GameObject";
    bool active = true;
    int layer = 0;
    Vector3 position {};
    float rotation = 0.f;
    Vector3 scale { 1.f, 1.f, 1.f };
    std::vector<ComponentTemplate> components;
    std::vector<ObjectTemplate> children;

    // Reads the root node from parsed JSON. Field faults are logged as "<source>: <node path>:
    // <key>: <what>"; a malformed structure is logged the same way and gives none.
    static std::optional<ObjectTemplate> Read(
        const nlohmann::json& root, std::string_view source, std::string rootName);
};

} // namespace Engine
