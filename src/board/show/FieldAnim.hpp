#pragma once

#include "board/field/CheckedRef.hpp"
#include "engine/routine/Routine.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace MatchCore {

class Field;
class Square;

// The board's show and hide choreography. Showing hides every square, then reveals them diagonal
// by diagonal in one of four sweeps drawn from the level's seeded source, and ends with the
// squares' second show; hiding plays every square's hide at once. Each sweep is one subclass;
// they keep no per-board state. Main thread only.
class FieldAnim {
public:
    // The wait after each diagonal and after the last one, in game seconds.
    static constexpr float _sqaureAnimInterval = 0.1f;
    static constexpr float _sqaureAnimEndDelay = 0.3f;

    virtual ~FieldAnim() = default;

    // The four sweeps, by the index the level's random draw picks: RightDownToLeftTop,
    // LeftDownToRightTop, LeftTopToRightDown, RightTopToLeftDown. Made on first use.
    static const std::array<std::unique_ptr<FieldAnim>, 4>& fieldAnims();

    // Starts ShowFieldObjectCoroutine as a scheduler routine and returns.
    static void ShowFieldObject(Field& board);
    // Every square hidden, one draw of the level's source picks the sweep, the sweep runs to its
    // end, then every square's second show. The board is held by a checked handle: a board
    // cleared meanwhile ends the routine at its next wait (leaving the level kills it anyway).
    static Engine::Routine ShowFieldObjectCoroutine(CheckedRef<Field> board);
    // Every square's first hide, then every square's second hide, in this frame; `callback`, when
    // given, runs 0.5 game seconds later through the scheduler.
    static void HideFieldObject(Field& board, std::function<void()> callback);

    // The squares of diagonal `step` (0 first) in the order the sweep shows them; holes and
    // positions off the board are left out. Steps run from 0 to MaxCols + MaxRows - 1.
    virtual std::vector<Square*> SquaresOfStep(const Field& board, int step) const = 0;
    // Every step's squares play their first show, each step followed by _sqaureAnimInterval,
    // the last by _sqaureAnimEndDelay: (MaxCols + MaxRows) * 0.1 + 0.3 game seconds in all. A
    // board cleared meanwhile ends it at its next wait.
    Engine::Routine AnimCoroutine(CheckedRef<Field> board) const;

protected:
    FieldAnim() = default;
    // The squares of a diagonal walked row by row from the bottom (`rowsUpward`) or the top row;
    // the diagonal's first column is counted from the right side when `fromRight`.
    static std::vector<Square*> Diagonal(const Field& board, int step, bool rowsUpward, bool fromRight);
};

} // namespace MatchCore
