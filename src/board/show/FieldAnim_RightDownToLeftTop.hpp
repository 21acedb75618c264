#pragma once

#include "board/show/FieldAnim.hpp"

namespace MatchCore {

// The sweep from the lower right corner to the upper left one.
class FieldAnim_RightDownToLeftTop final : public FieldAnim {
public:
    std::vector<Square*> SquaresOfStep(const Field& board, int step) const override
    {
        return Diagonal(board, step, true, true);
    }
};

} // namespace MatchCore
