#pragma once

#include <memory>

namespace MatchCore {

class CoreEntity;

// The payload of "GetRemainStepConvertPropScore": the power-up just made from a move left.
struct RemainStepScoreArgs {
    std::shared_ptr<CoreEntity> Centity;
};

} // namespace MatchCore
