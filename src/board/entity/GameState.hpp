#pragma once

namespace MatchCore {

// The level controller's states, in the order a level walks them.
enum class GameState : int {
    InitLevel = 0,
    PreLevel = 1,
    ChangeSubLevel = 2,
    PrePlay = 3,
    ShowLevelTarget = 4,
    FillEmpty = 5,
    GenPreProps = 6,
    Playing = 7,
    Pause = 8,
    RegenField = 9,
    PreWin = 10,
    Win = 11,
    PreLose = 12,
    Lose = 13,
};

} // namespace MatchCore
