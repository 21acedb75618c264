#pragma once

#include "pieces/prop/PropKind.hpp"

namespace MatchCore {

class RainbowProp final : public PropKind<MatchCore::PropType::Rainbow> {
public:
    // None: the rainbow strikes no neighbour of its own.
    std::vector<Square*> NoNearEliminateSquares(Square*) override { return {}; }
};

} // namespace MatchCore
