#include "board/swap/SwitchFunction.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/tween/MoveTween.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/tween/TweenData.hpp"

#include <utility>

namespace MatchCore {
namespace {

const BaseSwitchActionAnimationData& SwitchTimings()
{
    return BoardContext::Instance().GameAnimationData().baseSwitchActionAnimationData;
}

void Move(Engine::Transform& target, Engine::Vector3 end, float duration, std::function<void()> onCompleted)
{
    auto move = std::make_shared<MoveTween>(
        TweenData(target, target.position(), end, duration, Engine::Ease::Linear, std::move(onCompleted)));
    move->Start();
}

// A running tween of the entity (a bounce, a pulse) ends at once, where it would have ended.
void CompleteTweens(const CoreEntity& entity)
{
    Engine::TweenEngine& tweens = Engine::TweenEngine::Instance();
    if (const Engine::GameObject* object = entity.sceneObject())
        tweens.Complete(Engine::TweenTargetOf(*object));
    if (const Engine::Transform* child = entity.CodeTweenerTrans())
        tweens.Complete(Engine::TweenTargetOf(child->gameObject()));
}

void Pulse(const CoreEntity& entity, float scale, float halfDuration)
{
    Engine::Transform* child = entity.CodeTweenerTrans();
    if (!child)
        return;
    Engine::Transform* back = child;
    Engine::DOScale(*child, { scale, scale, 1.f }, halfDuration)
        ->SetEase(Engine::Ease::Linear)
        .OnComplete([back, halfDuration] {
            Engine::DOScale(*back, { 1.f, 1.f, 1.f }, halfDuration)->SetEase(Engine::Ease::Linear);
        });
}

} // namespace

void SwitchFunction::NormalSwitch(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<CoreEntity>& other, std::function<void()> afterSwitch, bool useAnim)
{
    const BaseSwitchActionAnimationData& timings = SwitchTimings();
    CompleteTweens(*self);
    CompleteTweens(*other);
    self->ResetRenderer();
    other->ResetRenderer();
    self->AddRendererSortOrder(1);
    self->ChangeState(EntityState::Switching);
    other->ChangeState(EntityState::Switching);
    if (useAnim) {
        self->PlayAnim("jiaohuan_da");
        other->PlayAnim("jiaohuan_xiao");
    } else {
        Pulse(*self, timings.enlageScale, timings.swicthDuration * 0.5f);
        Pulse(*other, timings.reduceScale, timings.swicthDuration * 0.5f);
    }
    Engine::Transform* selfTransform = self->transform();
    Engine::Transform* otherTransform = other->transform();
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
    const Engine::Vector3 selfStart = selfTransform->position();
    const Engine::Vector3 otherStart = otherTransform->position();
    Move(*selfTransform, otherStart, timings.swicthDuration, {});
    Move(*otherTransform, selfStart, timings.swicthDuration, std::move(end));
}

void SwitchFunction::SwitchToEmpty(
    Square& selfSquare, Square& targetSquare, std::function<void()> afterSwitch)
{
    const bool selfMoves = selfSquare.HasMiddleEntity();
    std::shared_ptr<CoreEntity> entity = selfMoves ? selfSquare.MiddleEntity() : targetSquare.MiddleEntity();
    if (!entity)
        return;
    Square* from = selfMoves ? &selfSquare : &targetSquare;
    Square* to = selfMoves ? &targetSquare : &selfSquare;
    from->SetBlocker(true);
    to->SetBlocker(true);
    entity->ChangeState(EntityState::Switching);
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

} // namespace MatchCore
