#pragma once

#include "board/data/PropType.hpp"
#include "board/data/Vector2Int.hpp"

#include <memory>
#include <vector>

namespace MatchCore {

class BaseFairy;
class Square;
struct CombineInfoArgs;

// One match group: same-coloured pieces found together, the box they span and, once the shape
// rule has run, the power-up the match leaves and where. The group owns its piece list. Squares
// are those of the board in play and outlive the group. Main thread only.
class Combine final {
public:
    // A new group holding `fairies`, its box computed.
    static std::shared_ptr<Combine> ConvertToCombine(std::vector<std::shared_ptr<BaseFairy>> fairies);
    // Computes HCount, VCount and originPos from the squares of the pieces; a piece without a
    // square is left out of the box. No piece gives an empty box at (0, 0).
    static void CorrectCombine(Combine& combine);

    // Replaces the pieces (the shape rule's result); the box is kept.
    void SetFairies(std::vector<std::shared_ptr<BaseFairy>> fairies) { Fairies = std::move(fairies); }
    // The record a match writes into its request before striking `square`: a plain match says so;
    // a power-up match names its power-up square, and on that square the power-up kind.
    std::shared_ptr<CombineInfoArgs> GetOneEliminateCombineArgs(const Square* square) const;

    std::vector<std::shared_ptr<BaseFairy>> Fairies;
    // In: the square of the piece the player moved, or none. Out (shape rule): where the
    // power-up is made.
    Square* genPropSquare = nullptr;
    PropType genPropType = PropType::None; // None for a plain match
    int VCount = 0; // box height in rows
    int HCount = 0; // box width in columns
    Vector2Int originPos; // (smallest column, smallest row)
};

} // namespace MatchCore
