#pragma once

#include <memory>

namespace MatchCore {

class BaseBlock;

// The payload of "GetChargeScore": the blocker that just charged. The sender sets the field.
struct ChargeScoreArgs {
    std::shared_ptr<BaseBlock> baseBlock;
};

} // namespace MatchCore
