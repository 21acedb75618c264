#pragma once

namespace MatchCore {

// Whether a tutorial runs in the level.
enum class CurLevelGuideState : int {
    NoneGudie = 0,
    Guiding = 1,
    StartGuidAfterFieldStatic = 2,
};

} // namespace MatchCore
