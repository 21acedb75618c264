/*
 * The logical exchange and the lights are independent: one moves entities between squares at once,
 * the other works from copied positions and shows its effects after a delay, without touching the
 * squares again.
 */
#include "board/swap/BaseSwitchAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <cmath>
#include <memory>
#include <string_view>

namespace MatchCore {
namespace {

constexpr int kLightOrder = 600;

BaseEffect* ShowLight(std::string_view name, Engine::Vector3 position, float angle)
{
    BaseEffect* effect
        = EffectManager::Instance().ShowEffect(name, MatchGlobalData::LAYERMASK_ITEM, kLightOrder);
    if (!effect)
        return nullptr;
    Engine::Transform& transform = effect->transform();
    transform.SetPosition(position);
    transform.SetRotation(angle);
    return effect;
}

} // namespace

void BaseSwitchAction::SwitchEntityLogic(Square& self, Square& other)
{
    // Both entities are read before either square is written; setting one side first would lose
    // the entity it held.
    std::shared_ptr<CoreEntity> selfEntity = self.MiddleEntity();
    std::shared_ptr<CoreEntity> otherEntity = other.MiddleEntity();
    self.SetMiddleEntity(std::move(otherEntity));
    other.SetMiddleEntity(std::move(selfEntity));
}

void BaseSwitchAction::ShowSwitchLights(
    Engine::Vector3 selfStart, Engine::Vector3 otherStart, float effectDelay)
{
    const float dx = selfStart.x - otherStart.x;
    const float dy = selfStart.y - otherStart.y;
    // The larger distance decides the axis, and a tie counts as vertical.
    const bool horizontal = std::fabs(dx) > std::fabs(dy);
    std::string_view selfLight;
    std::string_view otherLight;
    if (horizontal) {
        // A positive dx means self starts to the right of other: with self at x = 2 and other at x
        // = 1, self gets the right light and other the left one.
        selfLight = dx > 0.f ? "hecheng_yidong_right" : "hecheng_yidong_left";
        otherLight = dx > 0.f ? "hecheng_yidong_left" : "hecheng_yidong_right";
    } else {
        selfLight = dy > 0.f ? "hecheng_yidong_up" : "hecheng_yidong_down";
        otherLight = dy > 0.f ? "hecheng_yidong_down" : "hecheng_yidong_up";
    }
    const Engine::Vector3 middle { (selfStart.x + otherStart.x) * 0.5f, (selfStart.y + otherStart.y) * 0.5f,
        (selfStart.z + otherStart.z) * 0.5f };
    // Up turned onto the scene's right for a vertical pair.
    const float middleAngle = horizontal ? 0.f : -90.f;
    // Everything is captured by value because the call has returned by the time this runs. The two
    // names are views of string literals, which outlast the delay; a view of a local string would
    // not.
    CoroutineManager::DelayToDo(effectDelay, [=] {
        ShowLight("qizi_jiaohuan_guang", middle, middleAngle);
        ShowLight(selfLight, selfStart, 0.f);
        ShowLight(otherLight, otherStart, 0.f);
    });
}

} // namespace MatchCore
