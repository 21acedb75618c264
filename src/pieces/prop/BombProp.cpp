#include "pieces/prop/BombProp.hpp"

#include "board/field/Square.hpp"

namespace MatchCore {

std::vector<Square*> BombProp::NoNearEliminateSquares(Square* square)
{
    return square ? square->GetAllNeghborsCross() : std::vector<Square*> {};
}

} // namespace MatchCore
