#pragma once

#include "board/data/EntityData.hpp"
#include "board/data/FallWeightData.hpp"
#include "board/data/LevelTargetData.hpp"
#include "board/data/SquareData.hpp"

#include <vector>

namespace MatchCore::Data {

// One board of a level: a MaxCols x MaxRows grid, row 0 at the bottom.
struct FieldData {
    int MaxRows = 0;
    int MaxCols = 0;
    int FillType = 0; // a FillType number
    std::vector<FallWeightData> FallWeights; // ascending FailedCount
    std::vector<EntityData> PreEntities; // released by the generators first, walked last to first
    std::vector<SquareData> LevelSquares;
    std::vector<LevelTargetData> LevelTargetDatas; // in display order
};
ENGINE_JSON_RECORD(
    FieldData, MaxRows, MaxCols, FillType, FallWeights, PreEntities, LevelSquares, LevelTargetDatas)

} // namespace MatchCore::Data
