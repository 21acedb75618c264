#include "board/eliminate/CombineEliminate.hpp"

#include "board/field/Square.hpp"

namespace MatchCore::Eliminate {

CombineEliminate::CombineEliminate(std::vector<Square*> combineSquareList, Square* square,
    std::shared_ptr<CoreEntity> airPlanePropEntity, std::shared_ptr<EliminateInfo> eliminateInfo)
    : BaseEliminate(square, std::move(airPlanePropEntity), std::move(eliminateInfo))
    , combineSquareList_(std::move(combineSquareList))
{
}

void CombineEliminate::PostEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    square()->CollectBlock();
    NearEliminateNeighbors(info, result);
    EliminateFinish();
}

} // namespace MatchCore::Eliminate
