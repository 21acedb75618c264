#pragma once

#include <functional>
#include <memory>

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
};

} // namespace MatchCore
