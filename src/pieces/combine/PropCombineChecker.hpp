#pragma once

#include "board/combine/IPropCombineChecker.hpp"
#include "board/data/PropType.hpp"

#include <vector>

namespace MatchCore {

class BaseFairy;
class Square;

// The match-shape rule. Over the group's bounding box it examines every occupied cell in scan
// order (row by row from the lowest, each row from the lowest column): the runs of group pieces
// going up, down, left and right from it, and one diagonal. From these it names the shapes at
// that cell (lines of five, L and T, 2 x 2 blocks, lines of four, lines of three), collects their
// pieces and keeps the best power-up found so far (Rainbow, then Bomb, then the rockets, then
// AirPlane; ties keep the first) with its square. The group keeps only the pieces of its shapes;
// the power-up goes where the player's moved piece stands when that piece belongs to a shape.
// One instance serves one group at a time and reuses its lists from run to run. Main thread only.
class PropCombineChecker final : public IPropCombineChecker {
public:
    // The pieces of the shapes found at one cell.
    struct PropCombine {
        std::vector<BaseFairy*> FoundItemList;
    };

    PropCombineChecker();

    // Keeps the box and starts an empty grid of `maxCols` x `maxRows` cells.
    void Init(int maxCols, int maxRows, Vector2Int originPos) override;
    // Runs the rule on the group given to the last Init (see the class comment) and writes
    // genPropType, genPropSquare (when a power-up is made) and the shapes' pieces into it. The one
    // random draw of the rule, for a 2 x 2 block that is better than what was found before it,
    // comes from the level's RandomSeed. The grid is empty again afterwards.
    void SetPropInfoFromComb(Combine& combine) override;

    // Examines the cell of `square`: may raise `nextType` (better kinds only) and move
    // `genPropSquare` with it. Returns the cell's record, valid until the next CheckSquare.
    const PropCombine& CheckSquare(Square* square, PropType& nextType, Square*& genPropSquare);
    // The player's square when some piece of the shape stands on it, else the recommended one.
    static Square* GetGenPropPos(Square* playerOperationSquare,
        const std::vector<BaseFairy*>& allFairyOfJoinCombineList, Square* recommendPropGenPos);
    // The middle of the squares of `list` that accept a moving piece, in ascending columns
    // (`isHor`) or descending rows: the element at count / 2. False when there is none.
    bool GetMiddleSquareFromList(const std::vector<BaseFairy*>& list, bool isHor, Square*& middle);
    // Each of the four runs holds exactly one square: a plus with arms of one.
    bool IsCross() const;

    // The square of the cell at board column `col` and row `row`; none outside the box.
    Square* GetSquare(int col, int row) const;

    // The pieces every shape of the last run removes, in order of first appearance.
    const std::vector<BaseFairy*>& FoundFairies() const { return _foundfairyList; }

private:
    // Where a shape puts the power-up it names.
    enum class Placement { Middle, Self, Random };
    // The best shape through a cell: its kind (None for none), placement and whether it runs
    // along a row.
    struct ShapeFound {
        PropType kind = PropType::None;
        Placement placement = Placement::Middle;
        bool isHor = false;
    };

    // The diagonal square that can complete a 2 x 2 block with the cell's runs; none.
    Square* FindBlockDiagonal(const Square& square) const;
    // The first shape of the rule that the four runs make, its pieces appended to `list`.
    ShapeFound FindShape(std::vector<BaseFairy*>& list, Square* square, Square* diagonal) const;
    // Raises `nextType` to the shape's kind and puts `genPropSquare` where the shape says.
    void PlaceProp(const ShapeFound& shape, const std::vector<BaseFairy*>& list, Square* square,
        PropType& nextType, Square*& genPropSquare);
    // The lines of three centred on the cell.
    void AddCentredLines(std::vector<BaseFairy*>& list, Square* square) const;
    int CellIndex(int col, int row) const;
    BaseFairy* PieceAt(const Square* square) const;
    // Appends the piece of the square (of each square) unless `target` holds it already.
    void AddToList(std::vector<BaseFairy*>& target, const Square* square) const;
    void AddToList(std::vector<BaseFairy*>& target, const std::vector<Square*>& squares) const;
    // The unbroken run of group squares from `square` one step at a time, nearest first.
    void FillRun(std::vector<Square*>& run, const Square* square, int stepCol, int stepRow) const;
    // The cell's record for this run, empty.
    PropCombine& NextPropCombine();
    void ClearCheckArray();

    std::vector<Square*> _checkArray; // the box's cells, row by row
    std::vector<BaseFairy*> _checkFairies; // the piece of each cell, parallel to _checkArray
    Vector2Int _originPos;
    int _maxCols = 0;
    int _maxRows = 0;
    std::vector<PropCombine> _propCombines; // the first _propCombineCount are this run's
    std::size_t _propCombineCount = 0;
    std::vector<BaseFairy*> _foundfairyList;
    std::vector<Square*> topList;
    std::vector<Square*> bottomList;
    std::vector<Square*> leftList;
    std::vector<Square*> rightList;
    std::vector<Square*> _calculateBlendPointList;
};

} // namespace MatchCore
