#pragma once

#include "board/eliminate/BaseEliminate.hpp"

#include <vector>

namespace MatchCore::Eliminate {

// The elimination of one square of a match. After the wait it collects the square's blockers
// and strikes every neighbour near, even when the square held an airplane's landing mark; it
// leaves the request's post actions alone.
class CombineEliminate final : public BaseEliminate {
public:
    // `combineSquareList`: the match's squares (kept for the actions that ask).
    CombineEliminate(std::vector<Square*> combineSquareList, Square* square,
        std::shared_ptr<CoreEntity> airPlanePropEntity, std::shared_ptr<EliminateInfo> eliminateInfo);

    void PostEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;

    const std::vector<Square*>& combineSquareList() const { return combineSquareList_; }

private:
    std::vector<Square*> combineSquareList_;
};

} // namespace MatchCore::Eliminate
