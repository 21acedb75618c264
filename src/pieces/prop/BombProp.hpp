#pragma once

#include "pieces/prop/PropKind.hpp"

namespace MatchCore {

class BombProp final : public PropKind<MatchCore::PropType::Bomb> {
public:
    // The neighbours of `square` below, above, left and right, holes left out.
    std::vector<Square*> NoNearEliminateSquares(Square* square) override;
};

} // namespace MatchCore
