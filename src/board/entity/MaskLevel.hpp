#pragma once

namespace MatchCore {

// How much animation a blocker above allows the entities below it.
enum class MaskLevel : int {
    None = 0,
    NoAnim = 1,
    NoAnimEffect = 2,
};

} // namespace MatchCore
