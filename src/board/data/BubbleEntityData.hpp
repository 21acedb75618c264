#pragma once

#include "board/data/Vector2Int.hpp"

namespace MatchCore::Data {

// Settings of a bubble machine: its size, life, and how often and how many bubbles it makes.
struct BubbleEntityData {
    Vector2Int Size;
    int MaxLife = 0;
    int GenInterval = 0;
    int GenCount = 0;
};
ENGINE_JSON_RECORD(BubbleEntityData, Size, MaxLife, GenInterval, GenCount)

} // namespace MatchCore::Data
