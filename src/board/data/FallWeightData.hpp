#pragma once

#include "engine/json/JsonRecord.hpp"

#include <vector>

namespace MatchCore::Data {

// One kind in a spawn table.
struct FallWeightElemtnData {
    int EntityType = 0;
    int Type = 0;
    int Weight = 0; // relative weight of the weighted draw
    int Total = 0; // most of this kind spawned in the whole level; 0 = no limit
    int Max = 0; // most on the board at once; 0 = the board's table decides, 0 there = no limit
    int Min = 0; // while fewer are on the board, this kind is chosen before any weighted draw
    int Start = 0; // moves made before timed spawns begin
    int Interval = 0; // timed spawns: every Interval moves ...
    int Count = 0; // ... Count of this kind are queued
};
ENGINE_JSON_RECORD(FallWeightElemtnData, EntityType, Type, Weight, Total, Max, Min, Start, Interval, Count)

// One spawn table; a board keeps a list of them in ascending FailedCount and uses the last one whose
// FailedCount does not exceed a draw from the player's failed attempts.
struct FallWeightData {
    int FailedCount = 0;
    std::vector<FallWeightElemtnData> Weights;
};
ENGINE_JSON_RECORD(FallWeightData, FailedCount, Weights)

} // namespace MatchCore::Data
