#pragma once

#include "board/score/ScoreCalculateRatioType.hpp"

#include <memory>

namespace MatchCore {

class CoreEntity;

// Payload of the game event GetEliminateScore: the eliminated entity and how its score is weighed.
struct EliminateScoreArgs {
    std::shared_ptr<CoreEntity> CEntity;
    ScoreCalculateRatioType calRatioType = ScoreCalculateRatioType::NormalEliminateType;
};

} // namespace MatchCore
