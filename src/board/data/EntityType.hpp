#pragma once

namespace MatchCore {

// The four kinds of board entity; an entity key is entity type x 1000 + kind.
enum class EntityType : int {
    None = 0,
    Fairy = 1,
    Prop = 2,
    Block = 3,
    Part = 4,
};

} // namespace MatchCore
