#pragma once

namespace MatchCore {

// What a strike destroyed on its square (flags). A blocker record lists in NearDestroyResult which
// results next to it damage it.
enum class DestroyResult : int {
    Null = 2,
    Fairy = 4,
    Block = 8,
    Props = 16,
};

constexpr DestroyResult operator|(DestroyResult a, DestroyResult b)
{
    return static_cast<DestroyResult>(static_cast<int>(a) | static_cast<int>(b));
}

// True when every flag of `flag` is set in `flags` (a zero `flag` is never contained).
constexpr bool HasFlag(DestroyResult flags, DestroyResult flag)
{
    return static_cast<int>(flag) != 0
        && (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

} // namespace MatchCore
