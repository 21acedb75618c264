#pragma once

namespace MatchCore {

// Which combo ratio list a score event is weighed with.
enum class ScoreCalculateRatioType : int {
    NormalEliminateType = 0,
    ExplosionEliminateType = 1,
    ChargeType = 2,
    CombineAfterRewardState = 3,
    OtherType = 4,
};

} // namespace MatchCore
