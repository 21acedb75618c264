/*
 * Plays the swap of two rainbows as a single effect while the hidden entities change places
 * underneath it. Both moves take the same duration, and the partner's move alone carries the
 * callback, so it runs once.
 */
#include "board/swap/RainbowToRainbowSwitchAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <string>
#include <utility>

namespace MatchCore {
namespace {

constexpr int kEffectOrder = 600;

void Hide(const CoreEntity& entity)
{
    if (Engine::GameObject* object = entity.sceneObject())
        object->SetActive(false);
}

} // namespace

void RainbowToRainbowSwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    const std::shared_ptr<CoreEntity> moving = self.MiddleEntity();
    const std::shared_ptr<CoreEntity> partner = other.MiddleEntity();
    if (!moving || !partner)
        return;
    const float duration
        = BoardContext::Instance().GameAnimationData().doubleRainbowSwitchAnimationData.swicthDuration;
    // The effect has one variant per direction, so the name ends in "up", "down", "left" or
    // "right".
    const std::string name
        = "xiaochu_damofang_" + SwitchFunction::JudgeSwitchDirection(self.GetPosition(), other.GetPosition());
    // Without an effect the swap still runs its full course, only with nothing to see.
    if (BaseEffect* effect
        = EffectManager::Instance().ShowEffect(name, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder))
        effect->transform().SetPosition(self.GetPosition());
    Hide(*moving);
    Hide(*partner);
    Engine::Transform* movingTransform = moving->transform();
    Engine::Transform* partnerTransform = partner->transform();
    if (movingTransform)
        SwitchFunction::MoveLinear(*movingTransform, other.GetPosition(), duration, [moving] {
            // Hidden again on arrival, in case something showed the entity during the move; its
            // child's scale is also set back to 1.
            Hide(*moving);
            if (Engine::Transform* child = moving->CodeTweenerTrans())
                child->SetLocalScale({ 1.f, 1.f, 1.f });
        });
    // The captured pointer keeps the partner alive until its move has ended.
    auto end = [partner, afterSwitch = std::move(afterSwitch)] {
        Hide(*partner);
        if (afterSwitch)
            afterSwitch();
    };
    // With no transform there is no move to wait for, so the end runs at once and the callback is
    // not lost.
    if (partnerTransform)
        SwitchFunction::MoveLinear(*partnerTransform, self.GetPosition(), duration, std::move(end));
    else
        end();
}

} // namespace MatchCore
