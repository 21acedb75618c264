#pragma once

#include "board/data/Vector2Int.hpp"
#include "engine/core/Math.hpp"

#include <optional>

// What the tutorial overlay and guides read of the board in play, and the move hints they stop and
// restart. Main thread only.
namespace MatchCore::GuideBoardView {

// A square as the overlay draws it: its world position in the main camera's view and the x-scale
// of its transform.
struct SquareView {
    Engine::Vector3 position;
    float scaleX = 1.f;
};

// The square at board position (column, row), or none when no board is in play or the board has
// no usable square there.
std::optional<SquareView> GetSquare(Vector2Int position);

// The move hints: off while a guide runs, back on when it ends.
void StopPossibleCombines();
void StartPossibleCombines();

} // namespace MatchCore::GuideBoardView
