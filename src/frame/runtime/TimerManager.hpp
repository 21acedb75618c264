#pragma once

#include "frame/runtime/MonoSingleton.hpp"

#include <memory>
#include <vector>

class Timer;

// Ticks the running timers once a frame. Starts and ends asked for during a pass (from timer
// callbacks too) take effect after it, so the list is never changed while it is walked; when a
// timer is both started and ended before the pass ends, the later request stands. A timer is
// registered at most once, so it ticks at most once a frame.
class TimerManager final : public MonoSingleton<TimerManager> {
public:
    // Registers the timer after the current pass (nothing when it is already registered).
    void AddTimer(Timer& timer);
    // Unregisters the timer after the current pass.
    void RemoveTimer(Timer& timer);

protected:
    // The per-frame pass (scene Update phase): ticks every registered timer in order, then
    // applies the additions and the removals.
    void Update() override;

private:
    using Ref = std::weak_ptr<Timer>;
    static bool Same(const Ref& a, const Ref& b);
    static bool Holds(const std::vector<Ref>& list, const Ref& timer);
    static void Erase(std::vector<Ref>& list, const Ref& timer);

    std::vector<Ref> timers;
    std::vector<Ref> willAdd;
    std::vector<Ref> willEnd;
};
