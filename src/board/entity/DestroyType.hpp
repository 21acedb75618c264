#pragma once

namespace MatchCore {

// How a strike hits (flags). A blocker record lists the kinds that destroy it and the kinds whose
// near strike damages it.
enum class DestroyType : int {
    Normal = 2, // matches, swapped or double-tapped power-ups, the rainbow's colour strike
    Explosion = 4, // blasts of power-ups, boosters and blockers
    Absolute = 8, // unconditional removal
};

constexpr DestroyType operator|(DestroyType a, DestroyType b)
{
    return static_cast<DestroyType>(static_cast<int>(a) | static_cast<int>(b));
}

// True when every flag of `flag` is set in `flags` (a zero `flag` is never contained).
constexpr bool HasFlag(DestroyType flags, DestroyType flag)
{
    return static_cast<int>(flag) != 0
        && (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

} // namespace MatchCore
