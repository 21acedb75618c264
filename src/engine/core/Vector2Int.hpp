#pragma once

#include "engine/json/JsonRecord.hpp"

namespace Engine {

// An integer 2D vector: a grid position (column, row) or a unit step; in JSON {"x": .., "y": ..}.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int operator+(Vector2Int o) const { return { x + o.x, y + o.y }; }
    constexpr Vector2Int operator-(Vector2Int o) const { return { x - o.x, y - o.y }; }
    constexpr bool operator==(const Vector2Int&) const = default;
};
ENGINE_JSON_RECORD(Vector2Int, x, y)

} // namespace Engine
