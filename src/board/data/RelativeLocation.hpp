#pragma once

namespace MatchCore {

// A side of a square (flags; equal to the Direction of that side).
enum class RelativeLocation : int {
    Up = 1,
    Down = 2,
    Left = 4,
    Right = 8,
};

} // namespace MatchCore
