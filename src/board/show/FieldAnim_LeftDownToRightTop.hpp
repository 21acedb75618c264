#pragma once

#include "board/show/FieldAnim.hpp"

namespace MatchCore {

// The sweep from the lower left corner to the upper right one.
class FieldAnim_LeftDownToRightTop final : public FieldAnim {
public:
    std::vector<Square*> SquaresOfStep(const Field& board, int step) const override
    {
        return Diagonal(board, step, true, false);
    }
};

} // namespace MatchCore
