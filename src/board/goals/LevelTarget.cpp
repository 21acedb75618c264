#include "board/goals/LevelTarget.hpp"

namespace MatchCore::Target {

LevelTarget::LevelTarget(const MatchCore::Data::LevelTargetData& data)
    : data_(data)
    , currentTargetCount_(data.TargetCount)
{
}

void LevelTarget::DoTarget(MatchCore::LevelTargetType kind)
{
    if (IsEqual(kind) && currentTargetCount_ > 0)
        --currentTargetCount_;
}

} // namespace MatchCore::Target
