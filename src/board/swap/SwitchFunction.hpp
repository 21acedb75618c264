#pragma once

#include "engine/core/Math.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace MatchCore {

class CoreEntity;
class Square;

// The swap animations the swap actions play. Moves are linear and advance in the board's
// per-step event, so they keep step with gravity; their timings are the board's
// baseSwitchActionAnimationData. A move stops for good, without its end, when the level is
// cleared. Main thread only.
class SwitchFunction final {
public:
    SwitchFunction() = delete;

    // Both entities trade places over swicthDuration, in state Switching, `self` drawn one
    // sorting order higher: with `useAnim` `self` plays "jiaohuan_da" and `other`
    // "jiaohuan_xiao", else their code-tween children pulse to enlageScale and reduceScale and
    // back. At the end of `other`'s move both are Idle and `afterSwitch` (may be empty) runs.
    static void NormalSwitch(const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, std::function<void()> afterSwitch, bool useAnim);
    // The middle-layer entity of `selfSquare` (else of `targetSquare`) moves onto the other
    // square over swicthDuration, in state Switching, with both squares locked meanwhile; at the
    // end it is Idle, both squares are unlocked and `afterSwitch` (may be empty) runs. Nothing
    // happens when neither square holds a middle-layer entity.
    static void SwitchToEmpty(Square& selfSquare, Square& targetSquare, std::function<void()> afterSwitch);
    // Two power-ups vanish at once and the effect "SwitchEffect/" + `effectName` plays at `self`'s
    // position (layer Item, order 600); `afterSwitch` runs `duration` game seconds later (at once
    // for 0). The two stay hidden: they fire next and leave the board.
    static void SpecialSwitch(const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, std::string_view effectName,
        std::function<void()> afterSwitch, float duration);
    // `self` moves onto `other` over the cover record's swicthDuration, drawn one order higher,
    // while `other`'s code-tween child shrinks to reduceScale; both Switching meanwhile, Idle at
    // the end, then `afterSwitch`.
    static void SelfCoverTo(const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
        std::function<void()> afterSwitch);
    // The same move, but `other` is drawn one order higher and `self`'s child shrinks.
    static void SelfBeCoverForOther(const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, std::function<void()> afterSwitch);
    // "up", "down", "right" or "left" from `self` to `other`: a zero x step goes up when `other`
    // lies higher, else down; otherwise right for a positive x step, left for a negative one.
    static std::string JudgeSwitchDirection(Engine::Vector3 self, Engine::Vector3 other);
    // A linear move of `target` to `end` in the board's per-step event; `onCompleted` may be empty.
    static void MoveLinear(
        Engine::Transform& target, Engine::Vector3 end, float duration, std::function<void()> onCompleted);
};

} // namespace MatchCore
