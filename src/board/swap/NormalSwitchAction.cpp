/*
 * Plays a plain swap of two middle entities, steered by the two values a derived class passes to
 * the constructor. The lights start first, then SwitchFunction::NormalSwitch moves the entities
 * and runs the callback at the end.
 */
#include "board/swap/NormalSwitchAction.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "engine/scene/Transform.hpp"

#include <utility>

namespace MatchCore {
namespace {

// An entity without a transform lights from its square's position instead.
Engine::Vector3 EntityPosition(const CoreEntity& entity, const Square& square)
{
    const Engine::Transform* own = entity.transform();
    return own ? own->position() : square.GetPosition();
}

} // namespace

void NormalSwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    const std::shared_ptr<CoreEntity> moving = self.MiddleEntity();
    const std::shared_ptr<CoreEntity> partner = other.MiddleEntity();
    if (!moving || !partner)
        return;
    const bool fromEntities = lightsFrom_ == LightsFrom::Entities;
    // Both start positions are read here, before NormalSwitch sets the entities moving.
    ShowSwitchLights(fromEntities ? EntityPosition(*moving, self) : self.GetPosition(),
        fromEntities ? EntityPosition(*partner, other) : other.GetPosition(),
        BoardContext::Instance().GameAnimationData().baseSwitchActionAnimationData.effectDelay);
    SwitchFunction::NormalSwitch(moving, partner, std::move(afterSwitch), useAnim_);
}

} // namespace MatchCore
