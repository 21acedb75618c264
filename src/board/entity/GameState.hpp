#pragma once

#include "board/data/EnumNames.hpp"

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

template <> struct EnumNames<GameState> {
    static constexpr std::array<EnumEntry<GameState>, 14> entries { {
        EnumEntry<GameState> { GameState::InitLevel, "InitLevel" },
        EnumEntry<GameState> { GameState::PreLevel, "PreLevel" },
        EnumEntry<GameState> { GameState::ChangeSubLevel, "ChangeSubLevel" },
        EnumEntry<GameState> { GameState::PrePlay, "PrePlay" },
        EnumEntry<GameState> { GameState::ShowLevelTarget, "ShowLevelTarget" },
        EnumEntry<GameState> { GameState::FillEmpty, "FillEmpty" },
        EnumEntry<GameState> { GameState::GenPreProps, "GenPreProps" },
        EnumEntry<GameState> { GameState::Playing, "Playing" },
        EnumEntry<GameState> { GameState::Pause, "Pause" },
        EnumEntry<GameState> { GameState::RegenField, "RegenField" },
        EnumEntry<GameState> { GameState::PreWin, "PreWin" },
        EnumEntry<GameState> { GameState::Win, "Win" },
        EnumEntry<GameState> { GameState::PreLose, "PreLose" },
        EnumEntry<GameState> { GameState::Lose, "Lose" },
    } };
};

} // namespace MatchCore
