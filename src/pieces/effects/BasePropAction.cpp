/*
 * Keeps the board busy for as long as a power-up effect has work left. An effect joins the field
 * listeners when it starts, and leaves once it has both ended and run out of waiting steps,
 * whichever comes last; the end and each finished step therefore make the same check.
 */
#include "pieces/effects/BasePropAction.hpp"

#include "board/entity/BoardContext.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <utility>

namespace MatchCore {

float TravelTime(float distance, float speed)
{
    return speed > 0.f ? distance / speed : 0.f;
}

void BasePropAction::ActionStart()
{
    _isMotionless = false;
    if (!listening_) {
        listening_ = true;
        BoardContext::Instance().AddFieldListener(shared_from_this());
    }
}

void BasePropAction::ActionFinish()
{
    _isMotionless = true;
    LeaveWhenDone();
}

void BasePropAction::LeaveWhenDone()
{
    if (!listening_ || !_isMotionless || pendingSteps_ > 0)
        return;
    listening_ = false;
    // The listener list may hold the last reference.
    const std::shared_ptr<BasePropAction> self = shared_from_this();
    BoardContext::Instance().RemoveFieldListener(*this);
}

void BasePropAction::DelayToDo(float delay, std::function<void()> action)
{
    if (delay <= 0.f) {
        if (action)
            action();
        return;
    }
    ++pendingSteps_;
    CoroutineManager::DelayToDo(delay, [self = shared_from_this(), action = std::move(action)] {
        // Counted down before the action runs, so an action that ends the effect can release the
        // board itself. Steps the action schedules raise the count again before the check below.
        --self->pendingSteps_;
        if (action)
            action();
        self->LeaveWhenDone();
    });
}

std::function<void()> BasePropAction::FinishCallback()
{
    return [self = shared_from_this(), done = false]() mutable {
        if (done)
            return;
        done = true;
        self->ActionFinish();
    };
}

} // namespace MatchCore
