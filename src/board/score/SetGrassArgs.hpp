#pragma once

#include <memory>

namespace MatchCore {

class BaseBlock;

// The payload of "GetSetGrassScore": the grass blocker just laid.
struct SetGrassArgs {
    std::shared_ptr<BaseBlock> baseblock;
};

} // namespace MatchCore
