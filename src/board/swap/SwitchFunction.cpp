/*
 * Runs the swap animations: trading places, moving into an empty square, vanishing into an effect,
 * and one entity covering another. Each of them puts its entities in state Switching, starts its
 * moves or a delay, and leaves the rest to an `end` callback that sets them Idle and then runs
 * `afterSwitch`. Only looks and states change here; which square holds which entity is left to the
 * caller. A missing transform makes `end` run at once, so entities do not stay in Switching.
 */
#include "board/swap/SwitchFunction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/tween/MoveTween.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tween/TweenData.hpp"

#include <utility>

namespace MatchCore {
namespace {

const BaseSwitchActionAnimationData& SwitchTimings()
{
    return BoardContext::Instance().GameAnimationData().baseSwitchActionAnimationData;
}

constexpr int kSwitchEffectOrder = 600;

void Move(Engine::Transform& target, Engine::Vector3 end, float duration, std::function<void()> onCompleted)
{
    SwitchFunction::MoveLinear(target, end, duration, std::move(onCompleted));
}

const CoverSwitchAnimationData& CoverTimings()
{
    return BoardContext::Instance().GameAnimationData().coverSwitchAnimationData;
}

// `mover` travels onto `cover`'s position; `upper` is drawn above, `shrinking`'s child scales down.
void CoverMove(const std::shared_ptr<CoreEntity>& mover, const std::shared_ptr<CoreEntity>& target,
    const std::shared_ptr<CoreEntity>& upper, const std::shared_ptr<CoreEntity>& shrinking,
    std::function<void()> afterSwitch)
{
    const CoverSwitchAnimationData& timings = CoverTimings();
    mover->ChangeState(EntityState::Switching);
    target->ChangeState(EntityState::Switching);
    // The raised order is taken back by ResetRenderer in `end`.
    upper->AddRendererSortOrder(1);
    // The child is scaled, not the entity's own transform, which may be the one that moves. It is
    // left at reduceScale here; SwitchManager::EndPropSwitch restores 1 for an entity that stays
    // on the board.
    if (Engine::Transform* child = shrinking->CodeTweenerTrans())
        Engine::DOScale(*child, { timings.reduceScale, timings.reduceScale, 1.f }, timings.swicthDuration)
            ->SetEase(Engine::Ease::Linear);
    // The captured shared pointers keep the entities alive until the move ends. Both are Idle
    // before `afterSwitch` runs, so the callback may already act on them.
    auto end = [mover, target, upper, afterSwitch = std::move(afterSwitch)] {
        upper->ResetRenderer();
        mover->ChangeState(EntityState::Idle);
        target->ChangeState(EntityState::Idle);
        if (afterSwitch)
            afterSwitch();
    };
    Engine::Transform* moving = mover->transform();
    const Engine::Transform* onto = target->transform();
    if (!moving || !onto) {
        end();
        return;
    }
    Move(*moving, onto->position(), timings.swicthDuration, std::move(end));
}

// A running tween of the entity (a bounce, a pulse) ends at once, where it would have ended.
void CompleteTweens(const CoreEntity& entity)
{
    Engine::TweenEngine& tweens = Engine::TweenEngine::Instance();
    // Tweens may run on the entity's object or on its child, and each is a tween target of its
    // own, so both are completed.
    if (const Engine::GameObject* object = entity.sceneObject())
        tweens.Complete(Engine::TweenTargetOf(*object));
    if (const Engine::Transform* child = entity.CodeTweenerTrans())
        tweens.Complete(Engine::TweenTargetOf(child->gameObject()));
}

// Scales the child to `scale` and back to 1, each way taking `halfDuration`; an entity without
// that child is skipped.
void Pulse(const CoreEntity& entity, float scale, float halfDuration)
{
    Engine::Transform* child = entity.CodeTweenerTrans();
    if (!child)
        return;
    Engine::Transform* back = child;
    // The way back starts from the completion of the first tween, since both scale the same child
    // and must not overlap.
    Engine::DOScale(*child, { scale, scale, 1.f }, halfDuration)
        ->SetEase(Engine::Ease::Linear)
        .OnComplete([back, halfDuration] {
            Engine::DOScale(*back, { 1.f, 1.f, 1.f }, halfDuration)->SetEase(Engine::Ease::Linear);
        });
}

} // namespace

// The move starts from where the target stands at the time of the call.
void SwitchFunction::MoveLinear(
    Engine::Transform& target, Engine::Vector3 end, float duration, std::function<void()> onCompleted)
{
    auto move = std::make_shared<MoveTween>(
        TweenData(target, target.position(), end, duration, Engine::Ease::Linear, std::move(onCompleted)));
    move->Start();
}

void SwitchFunction::NormalSwitch(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<CoreEntity>& other, std::function<void()> afterSwitch, bool useAnim)
{
    const BaseSwitchActionAnimationData& timings = SwitchTimings();
    // Tweens are completed before the positions are read below; otherwise a piece caught in
    // mid-bounce would pass its passing position on as the other's destination.
    CompleteTweens(*self);
    CompleteTweens(*other);
    // Reset first, so that the added order counts from the renderer's reset state and not from an
    // earlier raise.
    self->ResetRenderer();
    other->ResetRenderer();
    self->AddRendererSortOrder(1);
    self->ChangeState(EntityState::Switching);
    other->ChangeState(EntityState::Switching);
    if (useAnim) {
        self->PlayAnim("jiaohuan_da");
        other->PlayAnim("jiaohuan_xiao");
    } else {
        // Pulse takes the time of one way, so half the swap time makes the pulse end with the
        // move: 0.2 would give 0.1 up and 0.1 back.
        Pulse(*self, timings.enlageScale, timings.swicthDuration * 0.5f);
        Pulse(*other, timings.reduceScale, timings.swicthDuration * 0.5f);
    }
    Engine::Transform* selfTransform = self->transform();
    Engine::Transform* otherTransform = other->transform();
    // Only `self` was raised, so only `self` needs its renderer reset.
    auto end = [self, other, afterSwitch = std::move(afterSwitch)] {
        self->ResetRenderer();
        self->ChangeState(EntityState::Idle);
        other->ChangeState(EntityState::Idle);
        if (afterSwitch)
            afterSwitch();
    };
    if (!selfTransform || !otherTransform) {
        end();
        return;
    }
    // Both starts are taken before either move begins, as each is the other's destination.
    const Engine::Vector3 selfStart = selfTransform->position();
    const Engine::Vector3 otherStart = otherTransform->position();
    // The two moves last equally long; this one has no callback, so `end` runs once, from the
    // second.
    Move(*selfTransform, otherStart, timings.swicthDuration, {});
    Move(*otherTransform, selfStart, timings.swicthDuration, std::move(end));
}

void SwitchFunction::SwitchToEmpty(
    Square& selfSquare, Square& targetSquare, std::function<void()> afterSwitch)
{
    // `selfSquare` has priority when both squares hold an entity.
    const bool selfMoves = selfSquare.HasMiddleEntity();
    std::shared_ptr<CoreEntity> entity = selfMoves ? selfSquare.MiddleEntity() : targetSquare.MiddleEntity();
    if (!entity)
        return;
    Square* from = selfMoves ? &selfSquare : &targetSquare;
    Square* to = selfMoves ? &targetSquare : &selfSquare;
    from->SetBlocker(true);
    to->SetBlocker(true);
    entity->ChangeState(EntityState::Switching);
    // The squares are captured as plain pointers and must outlive the move. They are unlocked
    // before `afterSwitch` runs, so the callback finds them free.
    auto end = [entity, from, to, afterSwitch = std::move(afterSwitch)] {
        entity->ResetRenderer();
        entity->ChangeState(EntityState::Idle);
        from->SetBlocker(false);
        to->SetBlocker(false);
        if (afterSwitch)
            afterSwitch();
    };
    if (Engine::Transform* transform = entity->transform())
        Move(*transform, to->GetPosition(), SwitchTimings().swicthDuration, std::move(end));
    else
        end();
}

void SwitchFunction::SpecialSwitch(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<CoreEntity>& other, std::string_view effectName, std::function<void()> afterSwitch,
    float duration)
{
    // Stays at the origin when `self` has no transform.
    Engine::Vector3 at {};
    if (const Engine::Transform* own = self->transform())
        at = own->position();
    for (const std::shared_ptr<CoreEntity>& entity : { self, other }) {
        entity->ChangeState(EntityState::Switching);
        if (Engine::GameObject* object = entity->sceneObject())
            object->SetActive(false);
    }
    // A missing effect does not shorten the swap: the delay below and the callback still follow.
    if (BaseEffect* effect = EffectManager::Instance().ShowEffect(
            "SwitchEffect/" + std::string(effectName), MatchGlobalData::LAYERMASK_ITEM, kSwitchEffectOrder))
        effect->transform().SetPosition(at);
    // The entities are not shown again here; EndPropSwitch does that for those that stay on the
    // board.
    auto end = [self, other, afterSwitch = std::move(afterSwitch)] {
        self->ChangeState(EntityState::Idle);
        other->ChangeState(EntityState::Idle);
        if (afterSwitch)
            afterSwitch();
    };
    if (duration <= 0.f)
        end();
    else
        CoroutineManager::DelayToDo(duration, std::move(end));
}

void SwitchFunction::SelfCoverTo(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<CoreEntity>& other, std::function<void()> afterSwitch)
{
    // `self` moves and is drawn above, `other` shrinks beneath it.
    CoverMove(self, other, self, other, std::move(afterSwitch));
}

void SwitchFunction::SelfBeCoverForOther(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<CoreEntity>& other, std::function<void()> afterSwitch)
{
    // `self` still moves, but the last two roles are exchanged: it slides under `other` and
    // shrinks.
    CoverMove(self, other, other, self, std::move(afterSwitch));
}

// From (1, 2) to (0, 2) the x step is -1, giving "left"; from (1, 2) to (1, 3) it is 0 and y
// decides, giving "up". Equal positions give "down".
std::string SwitchFunction::JudgeSwitchDirection(Engine::Vector3 self, Engine::Vector3 other)
{
    const float dx = other.x - self.x;
    // The comparison is exact: a non-zero x step, however small, decides before y.
    if (dx == 0.f)
        return other.y > self.y ? "up" : "down";
    return dx > 0.f ? "right" : "left";
}

} // namespace MatchCore
