#include "board/generator/ExitArrow.hpp"

namespace MatchCore {

ExitArrow::ExitArrow(Square& square)
    : square_(&square)
{
    if (effectObj_.Take("ExitArrow", square, { 0.f, -0.6f }, 0.f))
        effectObj_.SetSortingOrder(0);
}

} // namespace MatchCore
