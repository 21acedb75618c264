#pragma once

namespace MatchCore {

// Which way a rocket line runs from its square (flags).
enum class DrillDirection : int {
    Ver_Up = 1,
    Ver_Down = 2,
    Hor_Left = 4,
    Hor_Right = 8,
};

} // namespace MatchCore
