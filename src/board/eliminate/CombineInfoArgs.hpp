#pragma once

#include "board/data/PropType.hpp"

namespace MatchCore {

class Square;

// What a match tells one of its squares just before that square is eliminated: whether the match
// makes a power-up, where, and (on that square only) which one.
struct CombineInfoArgs {
    bool IsNormalEliminate = true; // the match makes no power-up
    Square* CombineCenterSquare = nullptr; // where the power-up is made; squares outlive the strike
    PropType NextPropType = PropType::None; // the power-up to make here; None on every other square
};

} // namespace MatchCore
