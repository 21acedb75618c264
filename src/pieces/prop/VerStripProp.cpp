#include "pieces/prop/VerStripProp.hpp"

#include "board/field/Square.hpp"

namespace MatchCore {

std::vector<Square*> VerStripProp::NoNearEliminateSquares(Square*)
{
    std::vector<Square*> spared;
    if (const Square* own = square()) {
        for (Square* neighbour : { own->GetNeighborTop(), own->GetNeighborBottom() })
            if (neighbour)
                spared.push_back(neighbour);
    }
    return spared;
}

} // namespace MatchCore
