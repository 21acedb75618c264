#pragma once

namespace MatchCore {

// A step on the board, flag-style: diagonals are the sum of their two sides.
enum class Direction : int {
    Invalid = 0,
    Up = 1,
    Down = 2,
    Left = 4,
    Right = 8,
    UpLeft = 5,
    UpRight = 9,
    DownLeft = 6,
    DownRight = 10,
};

} // namespace MatchCore
