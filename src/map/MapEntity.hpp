#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <string>

namespace HotfixModule {

enum class MapEntityType : int {
    MapObject = 0, // a picture object from "UIPrefabs/"
    MapEffect = 1, // an effect from "MatchCoreEffects/"
};

// One decoration or effect anchor of a map block, and its live instance while it is in view.
struct MapEntity {
    MapEntityType _type = MapEntityType::MapObject;
    std::string _objName; // the anchor's name, which is its template's name
    Engine::Vector2 _worldPos;
    bool _isFilp = false; // the anchor is mirrored (negative horizontal scale)
    float _objScale = 1.f;
    Engine::ObjectRef _selfObj;
};

} // namespace HotfixModule
