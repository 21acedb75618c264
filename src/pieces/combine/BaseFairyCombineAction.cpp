#include "pieces/combine/BaseFairyCombineAction.hpp"

#include "board/combine/Combine.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/CombineInfoArgs.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/tween/MoveTween.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tween/TweenData.hpp"

namespace MatchCore {
namespace {

const BlendPropAnimationData& Timing()
{
    return BoardContext::Instance().GameAnimationData().blendPropAnimationData;
}

} // namespace

void BaseFairyCombineAction::StartAction(
    const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info)
{
    EliminateCombineBaseAction::StartAction(combine, info);
    SetFairyCount(static_cast<int>(SquareList().size()));
    CoroutineManager::StartCoroutineHandleSafe(
        CombineRoutine(std::static_pointer_cast<BaseFairyCombineAction>(shared_from_this())));
    AudioManager::Instance().PlayOneShot("Match3GoalComplete");
}

Engine::Routine BaseFairyCombineAction::CombineRoutine(std::shared_ptr<BaseFairyCombineAction> self)
{
    const std::vector<std::shared_ptr<BaseFairy>>& fairies = self->combine()->Fairies;
    const LevelTargetType kind = fairies.empty() ? LevelTargetType::None : fairies.front()->LevelTargetType();
    Square* target = nullptr;
    for (Square* square : self->SquareList()) {
        self->EliminateSquare(square);
        if (self->eliminateInfo()->CombieInfo->NextPropType != PropType::None)
            target = square;
    }
    if (target && BoardContext::Instance().CurGameState() == GameState::Playing)
        CoroutineManager::StartCoroutineHandleSafe(DoTargetRoutine(self, kind, target));
    {
        auto trailDelay = Engine::WaitForSeconds(Timing().showTrailDelay);
        co_await trailDelay;
    }
    if (target) {
        const Engine::Vector3 end = target->GetPosition();
        for (Square* square : self->SquareList()) {
            if (square->ID() == target->ID())
                continue;
            BaseEffect* trail = EffectManager::Instance().ShowEffect("hecheng_yidong_trail",
                MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
            if (!trail)
                continue;
            trail->transform().SetLocalScale({ 1.f, 1.f, 1.f });
            std::make_shared<MoveTween>(TweenData(trail->transform(), square->GetPosition(), end,
                                            Timing().trailDuration, Engine::Ease::Linear, {}))
                ->Start();
        }
    }
    auto endDelay = Engine::WaitForSeconds(Timing().blendEndDelay);
    co_await endDelay;
    self->FinshAction();
}

Engine::Routine BaseFairyCombineAction::DoTargetRoutine(
    std::shared_ptr<BaseFairyCombineAction> self, LevelTargetType kind, Square* target)
{
    BoardContext& context = BoardContext::Instance();
    for (std::size_t i = 0; i < self->combine()->Fairies.size(); ++i) {
        if (!context.IsUncompletedOfTargetType(kind))
            continue;
        const Engine::Vector3 at = target->GetPosition();
        context.DoTarget(kind, DoLevelTargetArgs::GetTargetArgs(kind, at.x, at.y, true));
        auto interval = Engine::WaitForSeconds(Timing().doTargetInterval);
        co_await interval;
    }
}

} // namespace MatchCore
