#pragma once

#include "frame/render/RenderManager.hpp"
#include "pieces/effects/BasePropAction.hpp"

namespace MatchCore {

// Shakes the screen with the strength, elasticity and duration of an effect's or a booster's
// timings.
template <class Timings> void ShakeScreen(const Timings& shake)
{
    RenderManager::Instance().Shake(shake.shakestrength, shake.shakeElasticity, shake.shakeDuration);
}

// After the timings' shakeDelay, shakes the screen by the timings as they stand then; `owner`
// holds the board until it has.
template <class Timings> void ShakeAfterDelay(BasePropAction& owner, const Timings& (*timings)())
{
    owner.DelayToDo(timings().shakeDelay, [timings] { ShakeScreen(timings()); });
}

} // namespace MatchCore
