/*
 * Both Switch methods read the two entities, schedule the midpoint light from their start
 * positions and then start the movement, which carries afterSwitch to its end. The general one
 * leaves the movement to SwitchFunction according to covers_, while the rainbow's meeting with a
 * row rocket runs its own tweens and does not consult covers_.
 */
#include "board/swap/CoverSwitchAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <cmath>
#include <utility>

namespace MatchCore {
namespace {

constexpr int kLightOrder = 600;

const CoverSwitchAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().coverSwitchAnimationData;
}

// An entity without a transform is taken to stand at its square's position.
Engine::Vector3 PositionOf(const CoreEntity& entity, const Square& square)
{
    const Engine::Transform* own = entity.transform();
    return own ? own->position() : square.GetPosition();
}

} // namespace

void CoverSwitchAction::ShowCoverLight(Engine::Vector3 selfStart, Engine::Vector3 otherStart)
{
    // A tie between the two distances counts as vertical, as in the plain swap's lights.
    const bool vertical = std::fabs(selfStart.y - otherStart.y) >= std::fabs(selfStart.x - otherStart.x);
    const Engine::Vector3 middle { (selfStart.x + otherStart.x) * 0.5f, (selfStart.y + otherStart.y) * 0.5f,
        (selfStart.z + otherStart.z) * 0.5f };
    CoroutineManager::DelayToDo(Timings().effectDelay, [middle, vertical] {
        BaseEffect* light = EffectManager::Instance().ShowEffect(
            "qizi_jiaohuan_guang", MatchGlobalData::LAYERMASK_ITEM, kLightOrder);
        if (!light)
            return;
        light->transform().SetPosition(middle);
        light->transform().SetRotation(vertical ? -90.f : 0.f);
    });
}

void CoverSwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    const std::shared_ptr<CoreEntity> moving = self.MiddleEntity();
    const std::shared_ptr<CoreEntity> partner = other.MiddleEntity();
    // Leaving here drops afterSwitch uncalled, so a caller must not count on the callback unless
    // both squares hold an entity.
    if (!moving || !partner)
        return;
    ShowCoverLight(PositionOf(*moving, self), PositionOf(*partner, other));
    if (covers_)
        SwitchFunction::SelfCoverTo(moving, partner, std::move(afterSwitch));
    else
        SwitchFunction::SelfBeCoverForOther(moving, partner, std::move(afterSwitch));
}

void RainbowSwitchToHorStripSwitchAction::Switch(
    Square& self, Square& other, std::function<void()> afterSwitch)
{
    const std::shared_ptr<CoreEntity> rainbow = self.MiddleEntity();
    const std::shared_ptr<CoreEntity> rocket = other.MiddleEntity();
    if (!rainbow || !rocket)
        return;
    const CoverSwitchAnimationData& timings = Timings();
    ShowCoverLight(PositionOf(*rainbow, self), PositionOf(*rocket, other));
    // Lifts the rainbow above its normal order for the trip; the ResetRenderer call in `end` is
    // the counterpart.
    rainbow->AddRendererSortOrder(1);
    if (Engine::Transform* child = rocket->CodeTweenerTrans()) {
        // With a reduceScale of 0.8 the rocket's child shrinks to 0.4. The tween shares its
        // duration with the rainbow's move, so both finish together.
        const float half = 0.5f * timings.reduceScale;
        Engine::DOScale(*child, { half, half, 1.f }, timings.swicthDuration)->SetEase(Engine::Ease::Linear);
    }
    // The shared pointer keeps the rainbow alive until the move ends. Its renderer and scale are
    // settled before afterSwitch runs, so the callback may start another animation on it.
    auto end = [rainbow, afterSwitch = std::move(afterSwitch)] {
        rainbow->ResetRenderer();
        if (Engine::Transform* child = rainbow->CodeTweenerTrans())
            child->SetLocalScale({ 0.5f, 0.5f, 1.f });
        if (afterSwitch)
            afterSwitch();
    };
    Engine::Transform* moving = rainbow->transform();
    // With nothing to move, the ending runs at once, so afterSwitch is called before Switch
    // returns.
    if (!moving) {
        end();
        return;
    }
    SwitchFunction::MoveLinear(*moving, PositionOf(*rocket, other), timings.swicthDuration, std::move(end));
}

} // namespace MatchCore
