#pragma once

namespace MatchCore {

// What an entity is doing. It may fall while Idle or Falling, swap while Idle, be matched or
// destroyed while Idle or Unchaining; nothing leaves Destroying.
enum class EntityState : int {
    Idle = 0,
    Falling = 1,
    Switching = 2,
    Destroying = 3,
    Generating = 4,
    Unchaining = 5,
};

} // namespace MatchCore
