#pragma once

// The file format of a sprite atlas: "<name>.atlas.json" beside its PNG pages. Written by the art
// generator, read by SpriteAtlas::Load.
//
//   {"name": "MatchCoreAtlas_Core", "pixelsPerUnit": 128,
//    "pages": [{"file": "MatchCoreAtlas_Core_0.png", "width": 1024, "height": 1024}],
//    "sprites": [{"name": "MatchCoreAtlas_Core-hong", "page": 0, "x": 0, "y": 0,
//                 "width": 128, "height": 128, "pivotX": 0.5, "pivotY": 0.5,
//                 "borderLeft": 0, "borderBottom": 0, "borderRight": 0, "borderTop": 0}]}
//
// Rectangles are page pixels from the top-left corner; a sprite's pixelsPerUnit of 0 takes the
// atlas's. Page files are plain names in the index's folder.

#include "engine/json/JsonRecord.hpp"

#include <string>
#include <vector>

namespace Engine {

struct AtlasPageRecord {
    std::string file;
    int width = 0;
    int height = 0;
};
ENGINE_JSON_RECORD(AtlasPageRecord, file, width, height)

struct AtlasSpriteRecord {
    std::string name;
    int page = 0;
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 0.f;
    float borderLeft = 0.f;
    float borderBottom = 0.f;
    float borderRight = 0.f;
    float borderTop = 0.f;
};
ENGINE_JSON_RECORD(AtlasSpriteRecord, name, page, x, y, width, height, pivotX, pivotY, pixelsPerUnit,
    borderLeft, borderBottom, borderRight, borderTop)

struct AtlasIndex {
    std::string name;
    float pixelsPerUnit = 100.f;
    std::vector<AtlasPageRecord> pages;
    std::vector<AtlasSpriteRecord> sprites;
};
ENGINE_JSON_RECORD(AtlasIndex, name, pixelsPerUnit, pages, sprites)

} // namespace Engine
