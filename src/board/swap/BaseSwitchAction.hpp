#pragma once

#include "engine/core/Math.hpp"

#include <functional>

namespace MatchCore {

class Square;

// One swap animation between two squares and the logical exchange of their middle-layer
// entities. Made per swap by the moving entity (ISwitchable::CreateSwitchAction) and dropped
// after it; held by shared pointer while it plays. Main thread only.
class BaseSwitchAction {
public:
    virtual ~BaseSwitchAction() = default;

    // Animates the exchange between the entity of `self` and the entity (or emptiness) of
    // `other`, both read now, and calls `afterSwitch` (may be empty) once when the animation has
    // ended (game time, in the board's physics steps). It does not change which entity belongs to
    // which square, so the same object, called again after the logical exchange, plays the swap
    // back.
    virtual void Switch(Square& self, Square& other, std::function<void()> afterSwitch) = 0;

    // The logical exchange: each square's middle-layer entity goes to the other square, which
    // becomes its square; an empty side leaves the other square empty.
    static void SwitchEntityLogic(Square& self, Square& other);

protected:
    // The lights of a plain swap, `effectDelay` game seconds from now, from the two sides' start
    // positions (scene units): "qizi_jiaohuan_guang" at the midpoint, turned a quarter to the
    // right for a vertical pair, and on each side the "hecheng_yidong_" light pointing at the
    // other side.
    static void ShowSwitchLights(Engine::Vector3 selfStart, Engine::Vector3 otherStart, float effectDelay);
};

} // namespace MatchCore
