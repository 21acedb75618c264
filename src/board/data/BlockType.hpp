#pragma once

#include "board/data/EnumNames.hpp"

namespace MatchCore {

// Blocker kinds; the name is the kind name of class, record and goal. AirFan has no class.
enum class BlockType : int {
    None = 0,
    Box = 1,
    Ice = 2,
    Grass = 3,
    Jelly = 4,
    Cola = 5,
    CottonCandy = 6,
    Cookie = 7,
    Chocolate = 8,
    Chain = 9,
    Pizza = 10,
    BreadMachine = 11,
    FireWork = 12,
    MagicHat = 13,
    Carrot = 14,
    Bubble = 15,
    BubbleMachine = 16,
    ChocolateMachine = 17,
    Stone = 18,
    AirFan = 19,
};

template <> struct EnumNames<BlockType> {
    static constexpr std::array<EnumEntry<BlockType>, 20> entries { { { BlockType::None, "None" },
        { BlockType::Box, "Box" }, { BlockType::Ice, "Ice" }, { BlockType::Grass, "Grass" },
        { BlockType::Jelly, "Jelly" }, { BlockType::Cola, "Cola" }, { BlockType::CottonCandy, "CottonCandy" },
        { BlockType::Cookie, "Cookie" }, { BlockType::Chocolate, "Chocolate" }, { BlockType::Chain, "Chain" },
        { BlockType::Pizza, "Pizza" }, { BlockType::BreadMachine, "BreadMachine" },
        { BlockType::FireWork, "FireWork" }, { BlockType::MagicHat, "MagicHat" },
        { BlockType::Carrot, "Carrot" }, { BlockType::Bubble, "Bubble" },
        { BlockType::BubbleMachine, "BubbleMachine" }, { BlockType::ChocolateMachine, "ChocolateMachine" },
        { BlockType::Stone, "Stone" }, { BlockType::AirFan, "AirFan" } } };
};

} // namespace MatchCore
