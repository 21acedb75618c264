#pragma once

#include "board/data/PropType.hpp"
#include "board/entity/IPropAction.hpp"

#include <functional>
#include <memory>

namespace MatchCore {

class Square;

// The effect of one power-up. A running effect holds the board as a field listener from
// ActionStart until its end has come (ActionFinish) and every strike it scheduled has landed, so
// the board-at-rest check sees the board busy until then. Owned by shared pointer: the power-up,
// the listener list and its scheduled steps keep it alive. Main thread only.
class BasePropAction : public IPropAction, public std::enable_shared_from_this<BasePropAction> {
public:
    BasePropAction() { _isMotionless = true; }

    // The effect of a power-up kind: BombAction, HorStripAction, VerStripAction, AirPlaneAction,
    // RainbowAction, NoPropAction for any other value; a new object per call.
    static std::shared_ptr<BasePropAction> GenPropEffectByPropType(PropType selfType);

    // True when the effect is not running and nothing it scheduled is still waiting.
    bool CheckMotionless() override { return _isMotionless && pendingSteps_ == 0; }
    // Running: joins the field listeners.
    virtual void ActionStart();
    // Ended: leaves the field listeners, at once or once its last scheduled step has run.
    virtual void ActionFinish();

    // Runs `action` after `delay` game seconds (at once for a delay of 0 or less); the board is
    // held until it has run.
    void DelayToDo(float delay, std::function<void()> action);
    // The callback that ends this effect once.
    std::function<void()> FinishCallback();
    bool IsRunning() const { return !_isMotionless; }

private:
    void LeaveWhenDone();

    bool _isMotionless = true;
    int pendingSteps_ = 0;
    bool listening_ = false;
};

// Seconds to cover `distance` at `speed`; 0 (instant) for a speed of 0 or less.
float TravelTime(float distance, float speed);

} // namespace MatchCore
