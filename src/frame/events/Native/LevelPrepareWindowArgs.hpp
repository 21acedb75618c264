#pragma once

namespace Native {

enum class LevelPrepareType { Play = 1, TryAgain = 2 };

// Handed to the level-prepare window.
struct LevelPrepareWindowArgs final {
    LevelPrepareWindowArgs() = default;
    LevelPrepareWindowArgs(int enterLevelId_, int levelPrepareType_)
        : enterLevelId(enterLevelId_)
        , levelPrepareType(levelPrepareType_)
    {
    }

    int enterLevelId = 0;
    int levelPrepareType = 0; // a LevelPrepareType value
};

} // namespace Native
