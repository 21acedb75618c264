#pragma once

#include "board/data/EnumNames.hpp"

namespace MatchCore {

// Power-up kinds; the name is the kind name of class, record and goal.
enum class PropType : int {
    None = 0,
    Bomb = 1,
    HorStrip = 2,
    VerStrip = 3,
    AirPlane = 4,
    Rainbow = 5,
};

template <> struct EnumNames<PropType> {
    static constexpr std::array<EnumEntry<PropType>, 6> entries { { { PropType::None, "None" },
        { PropType::Bomb, "Bomb" }, { PropType::HorStrip, "HorStrip" }, { PropType::VerStrip, "VerStrip" },
        { PropType::AirPlane, "AirPlane" }, { PropType::Rainbow, "Rainbow" } } };
};

} // namespace MatchCore
