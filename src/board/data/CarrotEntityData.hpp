#pragma once

#include "board/data/Vector2Int.hpp"

namespace MatchCore::Data {

// Settings of a carrot: how long it may grow and in which direction (a unit step).
struct CarrotEntityData {
    int MaxLength = 0;
    Vector2Int Direction;
};
ENGINE_JSON_RECORD(CarrotEntityData, MaxLength, Direction)

} // namespace MatchCore::Data
