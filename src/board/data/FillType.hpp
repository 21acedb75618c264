#pragma once

namespace MatchCore {

// How a board is filled when it is built.
enum class FillType : int {
    NoFill = 0,
    FillEmpty = 1,
    FillByGenerator = 2,
};

} // namespace MatchCore
