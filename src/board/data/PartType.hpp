#pragma once

#include "board/data/EnumNames.hpp"

namespace MatchCore {

// Edge-wall kinds; the name is the kind name of class and record.
enum class PartType : int {
    None = 0,
    CrossPlank = 1,
    CrossRope = 2,
};

template <> struct EnumNames<PartType> {
    static constexpr std::array<EnumEntry<PartType>, 3> entries { { { PartType::None, "None" },
        { PartType::CrossPlank, "CrossPlank" }, { PartType::CrossRope, "CrossRope" } } };
};

} // namespace MatchCore
