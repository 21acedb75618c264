#pragma once

#include "board/show/FieldAnim.hpp"

namespace MatchCore {

// The sweep from the upper right corner to the lower left one.
class FieldAnim_RightTopToLeftDown final : public FieldAnim {
public:
    std::vector<Square*> SquaresOfStep(const Field& board, int step) const override
    {
        return Diagonal(board, step, false, true);
    }
};

} // namespace MatchCore
