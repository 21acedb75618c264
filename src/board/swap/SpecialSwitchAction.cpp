/*
 * Works out the effect name and duration for a pair of power-ups and leaves the rest to
 * SwitchFunction::SpecialSwitch. The shared Switch does all the work; a derived class supplies
 * only its pair word and a function that reads the duration from the animation data.
 */
#include "board/swap/SpecialSwitchAction.hpp"

#include "board/data/GameAnimationData.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "engine/scene/Transform.hpp"

#include <string>
#include <utility>

namespace MatchCore {

void SpecialSwitchAction::Switch(Square& self, Square& other, std::function<void()> afterSwitch)
{
    const std::shared_ptr<CoreEntity> moving = self.MiddleEntity();
    const std::shared_ptr<CoreEntity> partner = other.MiddleEntity();
    if (!moving || !partner)
        return;
    // The direction is judged from where the entities stand, with the square's position in place
    // of a missing transform.
    const Engine::Transform* from = moving->transform();
    const Engine::Transform* to = partner->transform();
    const std::string direction = SwitchFunction::JudgeSwitchDirection(
        from ? from->position() : self.GetPosition(), to ? to->position() : other.GetPosition());
    // A bomb at x 1 moved onto a horizontal strip at x 2 gives "SwitchEffect_right_Bomb_Hor".
    // SpecialSwitch puts the folder in front.
    const std::string name = "SwitchEffect_" + direction + "_" + std::string(pairWord_);
    // The duration is read at the time of the swap, not when the action is built.
    SwitchFunction::SpecialSwitch(moving, partner, name, std::move(afterSwitch),
        duration_(BoardContext::Instance().GameAnimationData()));
}

// The pair word is a string literal, so the stored view stays valid. The lambda captures nothing,
// which lets it convert to the plain function pointer `Duration`.
BombToBombSwitchAction::BombToBombSwitchAction()
    : SpecialSwitchAction("Bomb_Bomb",
        [](const GameAnimationData& data) { return data.bombSwitchToBombAnimData.switchDuration; })
{
}

// Bomb and strip pairs share one duration record, whichever of the two moves and whichever way the
// strip points.
BombToHorStripSwitchAction::BombToHorStripSwitchAction()
    : SpecialSwitchAction("Bomb_Hor",
        [](const GameAnimationData& data) { return data.stripSwitchToBombAnimData.switchDuration; })
{
}

BombToVerStripSwitchAction::BombToVerStripSwitchAction()
    : SpecialSwitchAction("Bomb_Ver",
        [](const GameAnimationData& data) { return data.stripSwitchToBombAnimData.switchDuration; })
{
}

// The moving side comes first in the pair word, so this differs from "Bomb_Hor" although the
// duration is the same.
HorStripToBombSwitchAction::HorStripToBombSwitchAction()
    : SpecialSwitchAction("Hor_Bomb",
        [](const GameAnimationData& data) { return data.stripSwitchToBombAnimData.switchDuration; })
{
}

VerStripToBombSwitchAction::VerStripToBombSwitchAction()
    : SpecialSwitchAction("Ver_Bomb",
        [](const GameAnimationData& data) { return data.stripSwitchToBombAnimData.switchDuration; })
{
}

// The four strip with strip pairs read one common record and differ only in the effect they name.
HorStripToHorStripSwitchAction::HorStripToHorStripSwitchAction()
    : SpecialSwitchAction("Hor_Hor",
        [](const GameAnimationData& data) { return data.stripSwitchToStripAnimData.switchDuration; })
{
}

HorStripToVerStripSwitchAction::HorStripToVerStripSwitchAction()
    : SpecialSwitchAction("Hor_Ver",
        [](const GameAnimationData& data) { return data.stripSwitchToStripAnimData.switchDuration; })
{
}

VerStripToHorStripSwitchAction::VerStripToHorStripSwitchAction()
    : SpecialSwitchAction("Ver_Hor",
        [](const GameAnimationData& data) { return data.stripSwitchToStripAnimData.switchDuration; })
{
}

VerStripToVerStripSwitchAction::VerStripToVerStripSwitchAction()
    : SpecialSwitchAction("Ver_Ver",
        [](const GameAnimationData& data) { return data.stripSwitchToStripAnimData.switchDuration; })
{
}

AirplaneToAirplaneSwitchAction::AirplaneToAirplaneSwitchAction()
    : SpecialSwitchAction("Airplane_Airplane",
        [](const GameAnimationData& data) { return data.airplaneSwitchToAirplaneData.switchDuration; })
{
}

} // namespace MatchCore
