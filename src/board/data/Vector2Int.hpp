#pragma once

#include "engine/core/Vector2Int.hpp"

namespace MatchCore {

// A board position (column, row) or a unit step.
using Vector2Int = Engine::Vector2Int;

} // namespace MatchCore
