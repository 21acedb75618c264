#pragma once

#include "board/data/EnumNames.hpp"

namespace MatchCore {

// Colours of the coloured pieces; the name is the kind name of class, record and goal.
enum class FairyType : int {
    None = 0,
    Red = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    Green = 5,
    Bread = 6,
};

template <> struct EnumNames<FairyType> {
    static constexpr std::array<EnumEntry<FairyType>, 7> entries { { { FairyType::None, "None" },
        { FairyType::Red, "Red" }, { FairyType::Blue, "Blue" }, { FairyType::Yellow, "Yellow" },
        { FairyType::Purple, "Purple" }, { FairyType::Green, "Green" }, { FairyType::Bread, "Bread" } } };
};

} // namespace MatchCore
