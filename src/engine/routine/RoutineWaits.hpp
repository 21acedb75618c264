#pragma once

#include "engine/routine/Routine.hpp"

#include <functional>
#include <utility>

namespace Engine {

// The waits a routine can await. Each is tested once per Routines pass, from the first pass after
// the routine suspended on it (for a routine suspended outside a pass, that frame's own pass):
// - NextFrame: resumes in the pass of the next frame (frame count + 1).
// - WaitFrames(n): resumes in the pass of frame count + n; n <= 0 does not suspend.
// - WaitForSeconds(s): scaled game seconds. Armed at game time t0, it resumes in the first pass
//   whose game time reaches t0 + s, within 1e-5 s so that summed frame lengths land exactly (at
//   0.02 s frames, 0.1 s resumes 5 frames later). A time scale of 0 holds it.
// - WaitForSecondsRealtime(s): the same on the unscaled clock.
// - WaitUntil(pred) / WaitWhile(pred): a predicate that already allows going on does not suspend;
//   otherwise it is tested on the main thread in each pass. A predicate that throws ends the wait
//   and the exception is thrown into the routine at the co_await.
// - SwitchToWorkerThread: the routine continues on a worker thread of the scheduler's small pool
//   (no suspension when already there). SwitchToMainThread: it suspends there and resumes on the
//   main thread in the first Routines pass that finds it back (no suspension on the main thread).
//   Any other wait awaited on a worker also brings the routine back to the main thread.
//   On a worker a routine must not touch main-thread services.

namespace RoutineWaitDetail {
void Suspend(Routine::Handle routine, RoutineWait wait);
void RethrowPredicateError(Routine::Handle routine);

struct Timed {
    RoutineWait::Kind kind;
    double amount;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { Suspend(routine, RoutineWait::Of(kind, amount)); }
    void await_resume() const noexcept { }
};

struct Predicate {
    std::function<bool()> predicate;
    bool expect; // the predicate's value that lets the routine go on
    Routine::Handle routine;
    bool await_ready() const { return predicate() == expect; }
    void await_suspend(Routine::Handle h)
    {
        routine = h;
        RoutineWait wait = RoutineWait::Of(expect ? RoutineWait::Kind::Until : RoutineWait::Kind::While);
        wait.predicate = std::move(predicate);
        Suspend(h, std::move(wait));
    }
    void await_resume() const
    {
        if (routine)
            RethrowPredicateError(routine);
    }
};
} // namespace RoutineWaitDetail

struct NextFrame : RoutineWaitDetail::Timed {
    NextFrame()
        : Timed { RoutineWait::Kind::Frames, 1.0 }
    {
    }
};

struct WaitFrames : RoutineWaitDetail::Timed {
    explicit WaitFrames(int frames)
        : Timed { RoutineWait::Kind::Frames, static_cast<double>(frames) }
    {
    }
    bool await_ready() const noexcept { return amount <= 0.0; }
};

struct WaitForSeconds : RoutineWaitDetail::Timed {
    explicit WaitForSeconds(float seconds)
        : Timed { RoutineWait::Kind::GameSeconds, seconds }
    {
    }
};

struct WaitForSecondsRealtime : RoutineWaitDetail::Timed {
    explicit WaitForSecondsRealtime(float seconds)
        : Timed { RoutineWait::Kind::RealSeconds, seconds }
    {
    }
};

struct WaitUntil : RoutineWaitDetail::Predicate {
    explicit WaitUntil(std::function<bool()> pred)
        : Predicate { std::move(pred), true, {} }
    {
    }
};

struct WaitWhile : RoutineWaitDetail::Predicate {
    explicit WaitWhile(std::function<bool()> pred)
        : Predicate { std::move(pred), false, {} }
    {
    }
};

struct SwitchToWorkerThread {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept { }
};

struct SwitchToMainThread {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept { }
};

} // namespace Engine
