#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class RoutineScheduler;

// What a suspended routine waits for. The awaitables of RoutineWaits.hpp describe the wait
// relative to the moment they are awaited; the scheduler arms it (turns it into a frame number
// or a clock time) on the main thread and tests it once per Routines pass.
struct RoutineWait {
    enum class Kind { None, Frames, GameSeconds, RealSeconds, Until, While, MainThread };
    Kind kind = Kind::None;
    double amount = 0.0; // frames or seconds from the moment the wait was armed
    double deadline = 0.0; // absolute frame count or clock time once armed
    bool armed = false;
    std::function<bool()> predicate;
    std::exception_ptr error; // a throwing predicate; rethrown into the routine when it resumes

    static RoutineWait Of(Kind kind, double amount = 0.0)
    {
        RoutineWait wait;
        wait.kind = kind;
        wait.amount = amount;
        return wait;
    }
};

// The state shared by one started routine and every routine nested in it.
struct RoutineContext {
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<> leaf; // the innermost running frame: the one to resume
    RoutineWait wait;
    // True while a worker thread owns the routine; the main thread then leaves it alone.
    std::atomic<bool> onWorker { false };
    bool done = false; // the outermost frame has run to its end
};

// A resumable routine: a C++20 coroutine returning Routine. It is lazy: its body starts only when
// RoutineScheduler::Start runs it or another routine awaits it. The object owns the coroutine
// frame; destroying it destroys the frame and, through it, every nested routine it awaits.
//
// Inside a routine: `co_await NextFrame();`, `co_await WaitForSeconds(s);` and the other waits of
// RoutineWaits.hpp, or `co_await Child();` to run a nested routine to its end. A nested routine
// starts at once, runs up to its first suspension, and its parent continues in the same pass in
// which the nested one ends. An exception leaving a nested routine is rethrown in its parent at
// the co_await, like an exception from an ordinary call.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineContext* context = nullptr;
        Handle parent; // the routine awaiting this one; none at the top
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() const noexcept { }
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-made (empty) routine.
    explicit operator bool() const { return static_cast<bool>(handle_); }

    struct NestedAwaiter;
    // Runs this routine nested in the awaiting one; the co_await ends when this routine ends.
    NestedAwaiter operator co_await() &&;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle)
        : handle_(handle)
    {
    }

    Handle handle_;
};

// Kept in the awaiting frame, it owns the nested routine's frame until the co_await ends.
struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::NestedAwaiter Routine::operator co_await() &&
{
    return NestedAwaiter { std::move(*this) };
}

} // namespace Engine
