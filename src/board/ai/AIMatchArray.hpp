#pragma once

#include <array>
#include <cassert>
#include <initializer_list>

namespace MatchCore {

// One shape pattern of the hint search over a square grid of cells (3 x 3 or 5 x 5, row by row
// from the top left): the cells that must hold pieces of the moving piece's colour, and the cell
// the moving piece starts from. The grid's centre is where it lands.
struct AIMatchArray {
    static constexpr int MAX_CELLS = 4;

    // At most MAX_CELLS cells.
    constexpr AIMatchArray(std::initializer_list<int> matchArray, int findIndex)
        : Count(static_cast<int>(matchArray.size()))
        , FindIndex(findIndex)
    {
        assert(matchArray.size() <= MAX_CELLS && "a pattern has at most four cells");
        int i = 0;
        for (const int cell : matchArray)
            MatchArray[static_cast<std::size_t>(i++)] = cell;
    }

    std::array<int, MAX_CELLS> MatchArray {};
    int Count = 0; // cells used of MatchArray
    int FindIndex = 0;
};

} // namespace MatchCore
