#include "board/eliminate/BaseEliminate.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"

namespace MatchCore::Eliminate {

BaseEliminate::BaseEliminate(Square* square, std::shared_ptr<CoreEntity> airPlanePropEntity,
    std::shared_ptr<EliminateInfo> eliminateInfo)
    : square_(square)
    , AirPlanePropEntity_(std::move(airPlanePropEntity))
    , eliminateInfo_(std::move(eliminateInfo))
{
}

void BaseEliminate::Eliminate()
{
    EliminateResult result;
    if (AirPlanePropEntity_) {
        eliminateInfo_->CoverID = true;
        AirPlanePropEntity_->TryEliminate(eliminateInfo_, result);
        result.CanNearEliminate = false;
    }
    const bool absolute = eliminateInfo_->DestroyType == DestroyType::Absolute;
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        if (result.IsBreaker)
            break;
        // An entity that goes away during its strike must outlive the call.
        const std::shared_ptr<CoreEntity> entity = square_->GetEntityByIndex(order);
        if (!entity)
            continue;
        if (absolute)
            entity->TryAbsoluteEliminate(eliminateInfo_, result);
        else
            entity->TryEliminate(eliminateInfo_, result);
    }
    PostEliminate(eliminateInfo_, result);
}

void BaseEliminate::PostEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    EliminateFinish();
}

void BaseEliminate::EliminateFinish()
{
    if (OnEliminateFinish)
        OnEliminateFinish(*this);
}

} // namespace MatchCore::Eliminate
