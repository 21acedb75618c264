#pragma once

#include "engine/core/FrameHooks.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Runtime;
class Time;

// Which clock a delayed call counts on: scaled game time or unscaled real time.
enum class InvokeClock { Game, Real };

// Delayed and repeating calls on the main thread, a Runtime service. Main thread only.
//
// Calls run in FramePhase::Routines, just before the routines. A call made due at time t
// (now + delay on its clock) runs in the first pass whose clock reaches t, within 1e-5 s, as
// routine waits do. In one pass, due calls run in the order they were made.
// Changes during a pass:
// - a call added during the pass is not run by it, even with a delay of 0;
// - a call cancelled during the pass (also by an earlier call of that pass) does not run;
// - a repeating call that cancels itself finishes the current run and never runs again.
// A repeating call runs at most once per pass; its next due time is its last due time plus the
// rate, so it keeps its rhythm. A call that throws is logged; a repeating one keeps repeating.
class Invoker final {
public:
    using InvokeId = std::uint64_t; // never 0, never reused within a Runtime

    explicit Invoker(Runtime& runtime);
    ~Invoker();
    Invoker(const Invoker&) = delete;
    Invoker& operator=(const Invoker&) = delete;

    static Invoker& Instance();

    // Calls `fn` once, `delaySeconds` from now (a negative delay counts as 0).
    InvokeId Invoke(float delaySeconds, std::function<void()> fn, InvokeClock clock = InvokeClock::Game);
    // Calls `fn` `delaySeconds` from now, then every `rateSeconds`. A rate that is not above 0 is
    // logged as an error and nothing is scheduled (returns 0).
    InvokeId InvokeRepeating(float delaySeconds, float rateSeconds, std::function<void()> fn,
        InvokeClock clock = InvokeClock::Game);
    // Cancels the call. Returns false when it has already run (one-shot), was cancelled, or is unknown.
    bool Cancel(InvokeId id);
    // Cancels every call.
    void CancelAll();

private:
    struct Call {
        InvokeId id;
        double due;
        double rate; // 0 for a one-shot call
        InvokeClock clock;
        std::shared_ptr<std::function<void()>> fn;
        bool over = false; // cancelled, or a one-shot that has run
    };

    InvokeId Add(float delaySeconds, double rate, std::function<void()> fn, InvokeClock clock);
    double Now(InvokeClock clock) const;
    void Pass();
    void Sweep();

    Time& time_;
    FrameHooks& hooks_;
    FrameHooks::HookId hook_ = 0;
    std::vector<Call> calls_;
    InvokeId nextId_ = 1;
    bool inPass_ = false;
};

} // namespace Engine
