#include "board/eliminate/BaseEliminate.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/CombineInfoArgs.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <algorithm>

namespace MatchCore::Eliminate {
namespace {

RelativeLocation SideToward(const Square& from, const Square& to)
{
    const Vector2Int step = to.GetFieldPosition() - from.GetFieldPosition();
    if (step.y > 0)
        return RelativeLocation::Up;
    if (step.y < 0)
        return RelativeLocation::Down;
    return step.x < 0 ? RelativeLocation::Left : RelativeLocation::Right;
}

} // namespace

BaseEliminate::BaseEliminate(Square* square, std::shared_ptr<CoreEntity> airPlanePropEntity,
    std::shared_ptr<EliminateInfo> eliminateInfo)
    : square_(square)
    , AirPlanePropEntity_(std::move(airPlanePropEntity))
    , eliminateInfo_(std::move(eliminateInfo))
{
}

void BaseEliminate::Eliminate()
{
    if (!square_ || square_->IsNull())
        return;
    const std::shared_ptr<EliminateInfo>& info = eliminateInfo_;
    if (!info->CombieInfo || !info->CombieInfo->IsNormalEliminate)
        square_->HighLightSquare();
    if (info->IsSpread)
        square_->SetGrass();
    result_ = {};
    if (AirPlanePropEntity_) {
        info->CoverID = true;
        AirPlanePropEntity_->TryEliminate(info, result_);
        result_.CanNearEliminate = false;
    }
    const bool absolute = info->DestroyType == DestroyType::Absolute;
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        if (result_.IsBreaker)
            break;
        // An entity that goes away during its strike must outlive the call.
        const std::shared_ptr<CoreEntity> entity = square_->GetEntityByIndex(order);
        if (!entity)
            continue;
        if (absolute)
            entity->TryAbsoluteEliminate(info, result_);
        else
            entity->TryEliminate(info, result_);
    }
    CoroutineManager::StartCoroutineHandleSafe(WaitThenPostEliminate(shared_from_this()));
}

Engine::Routine BaseEliminate::WaitThenPostEliminate(std::shared_ptr<BaseEliminate> self)
{
    auto delay = Engine::WaitForSeconds(
        BoardContext::Instance().GameAnimationData().eliminateFairyAnimationData.nearEliminateDelay);
    co_await delay;
    while (self->eliminateInfo_->NearEliminateWait) {
        auto frame = Engine::NextFrame();
        co_await frame;
    }
    if (self->square_)
        self->PostEliminate(self->eliminateInfo_, self->result_);
}

void BaseEliminate::PostEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    info->ExcutePostEliminateActoin();
    square_->CollectBlock();
    if (result.CanNearEliminate)
        NearEliminateNeighbors(info, result);
    EliminateFinish();
}

void BaseEliminate::NearEliminateNeighbors(
    const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    Square* own = square_.Get();
    if (!own)
        return;
    for (Square* near : own->GetAllNeghborsCross()) {
        if (const std::shared_ptr<BasePart>& wall = own->GetBasePart(SideToward(*own, *near));
            wall && wall->CanBlockNearEliminate())
            continue;
        if (std::find(info->range.begin(), info->range.end(), near) != info->range.end())
            continue;
        result.IsBreaker = false;
        NearEliminate(near, info, result);
    }
}

void BaseEliminate::NearEliminate(
    Square* nearSq, const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order) {
        if (result.IsBreaker)
            break;
        if (const std::shared_ptr<CoreEntity> entity = nearSq->GetEntityByIndex(order))
            entity->TryNearEliminate(info, result);
    }
    nearSq->CollectBlock();
}

void BaseEliminate::EliminateFinish()
{
    if (OnEliminateFinish)
        OnEliminateFinish(*this);
}

} // namespace MatchCore::Eliminate
