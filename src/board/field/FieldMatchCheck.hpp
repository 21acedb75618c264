#pragma once

#include <vector>

namespace MatchCore {

class Field;
class Square;

// The board's own test of its pieces, for the fill without ready-made matches and the reshuffle:
// which squares stand in a ready-made match (a line of three or more of one colour in a row or a
// column, or a 2 x 2 block, not split by a wall that blocks matches), and whether any move exists
// (a swap of a piece with a side neighbour that makes such a match, or a power-up to use). It
// reads a snapshot of the board taken at construction and draws nothing. Main thread only.
class FieldMatchCheck final {
public:
    explicit FieldMatchCheck(const Field& field);

    // The squares of every ready-made match, row by row.
    std::vector<Square*> MatchedSquares() const;
    bool HasMatch() const;
    // Tries the swaps on the snapshot and puts it back.
    bool HasMove();
    // 0 for a board without a match and with a move; lower is better otherwise.
    int Badness();

private:
    struct Cell {
        Square* square = nullptr;
        int kind = 0; // the piece's colour, 0 without a piece that can match
        bool usable = false; // entities may move in and out
        bool wallUp = false; // a wall that blocks matches toward row + 1
        bool wallRight = false; // ... toward column + 1
        bool swapUp = false; // a swap toward row + 1 is allowed
        bool swapRight = false; // ... toward column + 1
    };

    const Cell* At(int col, int row) const;
    // Whether the cell stands in a line of three or in a 2 x 2 block of its colour.
    bool InMatch(int col, int row) const;
    // Swaps the two cells' colours, tests both, swaps back.
    bool SwapMakesMatch(int col, int row, int dcol, int drow);
    int RunLength(int col, int row, int dcol, int drow) const;
    bool Joined(int col, int row, int dcol, int drow) const;

    int cols_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_; // [row * cols + col]
    bool hasUsableProp_ = false;
};

} // namespace MatchCore
