#pragma once

#include "pieces/prop/PropKind.hpp"

namespace MatchCore {

class VerStripProp final : public PropKind<MatchCore::PropType::VerStrip> {
public:
    // Whatever square it fires from: its own square's top, then bottom neighbour (each when there is one).
    std::vector<Square*> NoNearEliminateSquares(Square* square) override;
};

} // namespace MatchCore
