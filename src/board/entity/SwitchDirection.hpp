#pragma once

namespace MatchCore {

// The direction of a player's swap.
enum class SwitchDirection : int {
    Up = 0,
    Down = 1,
    Right = 2,
    Left = 3,
};

} // namespace MatchCore
