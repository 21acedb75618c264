#pragma once

#include "board/data/FairyType.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/runtime/Singleton.hpp"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace MatchCore {

class BaseFairy;
class Combine;
class Field;
class IPropCombineChecker;
class Square;

// The match search: finds groups of same-coloured pieces joined through their side neighbours
// (a flood fill that stops at locked squares, hidden or busy pieces, holes and walls that block
// matches), keeps those spanning three in a row or a column or filling a 2 x 2 box, runs the
// match-shape rule on each and hands each group that keeps pieces to its resolution action (both
// from CombineRules). It searches the whole board when it comes to rest, one piece after a swap,
// and a piece that has just landed after a short delay. A service of the current Runtime; main
// thread only.
class CombineManager final : public Singleton<CombineManager> {
public:
    CombineManager();
    ~CombineManager() override;

    // The whole board: every group found (GetCombines) is resolved, in the order found. False
    // when there was none.
    bool TryCombineAndGenPropInCurField(Field& field);
    // The group around `targetfairy`, after the shape rule, is resolved. With `bePlayerMove` the
    // power-up it makes stands on the piece's square whenever the piece is part of the shape.
    // False without a piece, without a group, or when the shape rule keeps no piece.
    bool TryCombinAndGenPropForSingleFairy(const std::shared_ptr<BaseFairy>& targetfairy, bool bePlayerMove);
    // The group around the piece after the shape rule, nothing resolved; none without a group. A
    // group left with no piece means no match.
    std::shared_ptr<Combine> GetVaildCombine(const std::shared_ptr<BaseFairy>& fairy);
    // A piece has reached its final square: its group is checked at once when it landed on a
    // generator or teleport exit, or below an entity that is not a piece of its colour; otherwise
    // after the landing delay (game seconds), and then only if it can still be destroyed. A piece
    // has at most one pending check; a piece landing on a same-coloured piece whose check is still
    // pending cancels that check.
    void AddCombineCheckList(const std::shared_ptr<BaseFairy>& fairy);

    // Every group of the board, column by column from column 0 and row by row within a column,
    // each piece in one group at most, after the shape rule; groups left with no piece dropped.
    std::vector<std::shared_ptr<Combine>> GetCombines(Field& field);
    // The candidate group around one piece before the shape rule; none when there is none.
    std::shared_ptr<Combine> GetCombine(const std::shared_ptr<BaseFairy>& fairy);
    // The square exists and holds a coloured piece that can match.
    static bool IsSquareHaveMatchFairy(const Square* square);
    // Three or more in a row or a column, or exactly four filling a 2 x 2 box.
    static bool IsCanMatchElimate(const Combine& combine);
    // Runs the shape rule on the group and returns it. Without a registered rule the group stays
    // as found: a plain match of all its pieces.
    const std::shared_ptr<Combine>& CheckPropCombine(const std::shared_ptr<Combine>& combine);
    // Each group of `combines` once, after the shape rule, when it still has a piece.
    std::vector<std::shared_ptr<Combine>> CheckPropCombines(
        const std::vector<std::shared_ptr<Combine>>& combines);
    // Hands the group to its resolution action with one normal request for all its squares
    // (grass spread when one of them holds grass; piece effects on).
    void ExcuteEliminateAndCombineByCombine(const std::shared_ptr<Combine>& combine);

    // Cancels every pending landing check (the level is left).
    void Clear();
    // Pending landing checks, by piece id.
    std::size_t PendingCheckCount() const { return CombineCheckListenerDict.size(); }

private:
    // What the flood fill reads of one square, taken the first time a search looks at it.
    struct Cell {
        const std::shared_ptr<BaseFairy>* fairy = nullptr; // the square's piece; squares outlive a search
        FairyType kind = FairyType::None; // None: no piece that can join a group
        bool hole = true; // missing or a hole
        bool blocked[4] {}; // a wall that blocks matches on the side Up, Down, Left, Right
    };

    // Starts a search of `field`: every cell is read again when first looked at.
    void BeginSearch(const Field& field);
    const Cell& CellAt(int col, int row);
    // The connected same-coloured pieces around the cell's piece, depth first (top, bottom,
    // left, right), into `_foundMatchList`; false when the cell's piece cannot start one.
    bool FindMatchesAround(int col, int row);
    void FindMoreMatches(int col, int row, FairyType kind);
    // The candidate group in `_foundMatchList`, or none.
    std::shared_ptr<Combine> TakeCandidate();
    // Forgets the piece's pending check, stopping its routine unless that is the one running.
    void RemoveCheck(int fairyId, bool stopRoutine);

    const Field* field_ = nullptr; // the board of the running search
    int cols_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_; // [col * rows + row]
    std::vector<std::uint32_t> readIn_; // the search that last read each cell
    std::vector<std::uint32_t> visits_; // the fill that last took each cell
    std::uint32_t search_ = 0;
    std::uint32_t fill_ = 0;
    std::vector<std::shared_ptr<BaseFairy>> _foundMatchList; // flood-fill result, reused
    std::vector<std::shared_ptr<Combine>> _foundCombines;
    std::vector<bool> _foundFairyMarks; // cells whose piece a whole-board search took into a group
    std::unique_ptr<IPropCombineChecker> propCombineChecker;
    bool missingRule_ = false;
    // (piece id, routine) of each pending landing check; a flat list, so a landing that replaces
    // one check with another allocates nothing once the list has grown.
    std::vector<std::pair<int, Engine::RoutineHandle>> CombineCheckListenerDict;
};

} // namespace MatchCore
