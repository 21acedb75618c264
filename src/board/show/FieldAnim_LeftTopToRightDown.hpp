#pragma once

#include "board/show/FieldAnim.hpp"

namespace MatchCore {

// The sweep from the upper left corner to the lower right one.
class FieldAnim_LeftTopToRightDown final : public FieldAnim {
public:
    std::vector<Square*> SquaresOfStep(const Field& board, int step) const override
    {
        return Diagonal(board, step, false, false);
    }
};

} // namespace MatchCore
