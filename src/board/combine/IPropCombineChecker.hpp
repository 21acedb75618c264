#pragma once

#include "board/data/Vector2Int.hpp"

namespace MatchCore {

class Combine;

// The match-shape rule: decides for one group which power-up the match leaves, on which square,
// and which of its pieces belong to a scoring shape. The pieces library supplies it
// (CombineRules); the match search owns one and runs it on one group at a time.
class IPropCombineChecker {
public:
    virtual ~IPropCombineChecker() = default;

    // Starts a run on a group spanning `maxCols` x `maxRows` cells from `originPos` (its smallest
    // column and row): the group's HCount, VCount and originPos.
    virtual void Init(int maxCols, int maxRows, Vector2Int originPos) = 0;
    // Runs the rule on `combine` (the group of the last Init) and writes genPropType, genPropSquare
    // (given: the player's square or none) and the pieces of its shapes back into it. Moves
    // nothing, plays nothing, sends nothing; it may draw once from the level's random source.
    virtual void SetPropInfoFromComb(Combine& combine) = 0;
};

} // namespace MatchCore
