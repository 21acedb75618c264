#pragma once

#include "board/data/EnumNames.hpp"

namespace MatchCore {

// Goal kinds: pieces 1-7, power-ups 8-12, blockers 101-119 (blocker kind + 100). An entity counts
// toward the goal named like its kind.
enum class LevelTargetType : int {
    None = 0,
    Red = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    Green = 5,
    Bread = 6,
    Boomerang = 7,
    Bomb = 8,
    HorStrip = 9,
    VerStrip = 10,
    AirPlane = 11,
    Rainbow = 12,
    Box = 101,
    Ice = 102,
    Grass = 103,
    Jelly = 104,
    Cola = 105,
    CottonCandy = 106,
    Cookie = 107,
    Chocolate = 108,
    Chain = 109,
    Pizza = 110,
    BreadMachine = 111,
    FireWork = 112,
    MagicHat = 113,
    Carrot = 114,
    Bubble = 115,
    BubbleMachine = 116,
    ChocolateMachine = 117,
    Stone = 118,
    AirFan = 119,
};

template <> struct EnumNames<LevelTargetType> {
    static constexpr std::array<EnumEntry<LevelTargetType>, 32> entries { { { LevelTargetType::None, "None" },
        { LevelTargetType::Red, "Red" }, { LevelTargetType::Blue, "Blue" },
        { LevelTargetType::Yellow, "Yellow" }, { LevelTargetType::Purple, "Purple" },
        { LevelTargetType::Green, "Green" }, { LevelTargetType::Bread, "Bread" },
        { LevelTargetType::Boomerang, "Boomerang" }, { LevelTargetType::Bomb, "Bomb" },
        { LevelTargetType::HorStrip, "HorStrip" }, { LevelTargetType::VerStrip, "VerStrip" },
        { LevelTargetType::AirPlane, "AirPlane" }, { LevelTargetType::Rainbow, "Rainbow" },
        { LevelTargetType::Box, "Box" }, { LevelTargetType::Ice, "Ice" }, { LevelTargetType::Grass, "Grass" },
        { LevelTargetType::Jelly, "Jelly" }, { LevelTargetType::Cola, "Cola" },
        { LevelTargetType::CottonCandy, "CottonCandy" }, { LevelTargetType::Cookie, "Cookie" },
        { LevelTargetType::Chocolate, "Chocolate" }, { LevelTargetType::Chain, "Chain" },
        { LevelTargetType::Pizza, "Pizza" }, { LevelTargetType::BreadMachine, "BreadMachine" },
        { LevelTargetType::FireWork, "FireWork" }, { LevelTargetType::MagicHat, "MagicHat" },
        { LevelTargetType::Carrot, "Carrot" }, { LevelTargetType::Bubble, "Bubble" },
        { LevelTargetType::BubbleMachine, "BubbleMachine" },
        { LevelTargetType::ChocolateMachine, "ChocolateMachine" }, { LevelTargetType::Stone, "Stone" },
        { LevelTargetType::AirFan, "AirFan" } } };
};

} // namespace MatchCore
