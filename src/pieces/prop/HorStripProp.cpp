#include "pieces/prop/HorStripProp.hpp"

#include "board/field/Square.hpp"

namespace MatchCore {

std::vector<Square*> HorStripProp::NoNearEliminateSquares(Square*)
{
    std::vector<Square*> spared;
    if (const Square* own = square()) {
        for (Square* neighbour : { own->GetNeighborRight(), own->GetNeighborLeft() })
            if (neighbour)
                spared.push_back(neighbour);
    }
    return spared;
}

} // namespace MatchCore
