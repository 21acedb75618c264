#pragma once

#include "board/data/EnumNames.hpp"

namespace MatchCore {

// Booster kinds: 1-4 pre-level, 7-10 in-level; 5 and 6 have no board object.
enum class ItemEffectType : int {
    None = 0,
    MultipleBomb = 1,
    MultipleStrip = 2,
    MultipleAirPlane = 3,
    MultipleRainbow = 4,
    ExtraMoves = 5,
    ExtraTime = 6,
    FreeMove = 7,
    SingleExplode = 8,
    AreaExplode = 9,
    RegenField = 10,
};

template <> struct EnumNames<ItemEffectType> {
    static constexpr std::array<EnumEntry<ItemEffectType>, 11> entries { { { ItemEffectType::None, "None" },
        { ItemEffectType::MultipleBomb, "MultipleBomb" }, { ItemEffectType::MultipleStrip, "MultipleStrip" },
        { ItemEffectType::MultipleAirPlane, "MultipleAirPlane" },
        { ItemEffectType::MultipleRainbow, "MultipleRainbow" }, { ItemEffectType::ExtraMoves, "ExtraMoves" },
        { ItemEffectType::ExtraTime, "ExtraTime" }, { ItemEffectType::FreeMove, "FreeMove" },
        { ItemEffectType::SingleExplode, "SingleExplode" }, { ItemEffectType::AreaExplode, "AreaExplode" },
        { ItemEffectType::RegenField, "RegenField" } } };
};

} // namespace MatchCore
