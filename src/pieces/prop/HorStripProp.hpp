#pragma once

#include "pieces/prop/PropKind.hpp"

namespace MatchCore {

class HorStripProp final : public PropKind<MatchCore::PropType::HorStrip> {
public:
    // Whatever square it fires from: its own square's right, then left neighbour (each when there is one).
    std::vector<Square*> NoNearEliminateSquares(Square* square) override;
};

} // namespace MatchCore
