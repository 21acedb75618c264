#pragma once

#include <vector>

namespace MatchCore {

class Field;
class Square;

// The rainbow's targets on a board: squares of pieces that are not locked and show their piece,
// in the board's row-by-row order.
class RainbowRange final {
public:
    RainbowRange() = delete;

    static bool IsVaildTarget(const Square& square);
    // The squares of the kind with the most valid pieces (a tie goes to the kind met first);
    // empty when there is none.
    static std::vector<Square*> GetRandomRange(const Field& field);
    // The squares of the valid pieces whose kind number is `kind`.
    static std::vector<Square*> GetRangeByType(const Field& field, int kind);
    // Every square of the board that is not a hole, row by row.
    static std::vector<Square*> GetAllSquare(const Field& field);
};

// A new list with each element, in order, inserted at a position drawn from the level's random
// source before the end of the list built so far: the first element always ends last.
template <class T> std::vector<T> RandomSortBySeed(const std::vector<T>& list);

} // namespace MatchCore
