#pragma once

#include "board/data/LevelTargetType.hpp"
#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// One goal of a board: collect TargetCount of the goal kind TargetType.
struct LevelTargetData {
    int TargetType = 0;
    int TargetCount = 0;

    MatchCore::LevelTargetType LevelTargetType() const
    {
        return static_cast<MatchCore::LevelTargetType>(TargetType);
    }
};
ENGINE_JSON_RECORD(LevelTargetData, TargetType, TargetCount)

} // namespace MatchCore::Data
