#include "engine/invoke/Invoker.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <exception>

namespace Engine {
namespace {
// Summed frame lengths fall a hair short of a delay of the same length.
constexpr double kTimeEpsilon = 1e-5;
// Before the routines of the same phase (they register at order 0).
constexpr int kHookOrder = -1;
} // namespace

Invoker::Invoker(Runtime& runtime)
    : time_(runtime.Get<Time>())
    , hooks_(runtime.Get<FrameHooks>())
{
    hook_ = hooks_.Add(FramePhase::Routines, kHookOrder, [this] { Pass(); });
}

Invoker::~Invoker()
{
    hooks_.Remove(hook_);
}

Invoker& Invoker::Instance()
{
    return Service<Invoker>();
}

Invoker::InvokeId Invoker::Invoke(float delaySeconds, std::function<void()> fn, InvokeClock clock)
{
    return Add(delaySeconds, 0.0, std::move(fn), clock);
}

Invoker::InvokeId Invoker::InvokeRepeating(
    float delaySeconds, float rateSeconds, std::function<void()> fn, InvokeClock clock)
{
    if (!(rateSeconds > 0.f)) {
        Debug::LogError("Invoker: InvokeRepeating needs a rate above 0, got " + std::to_string(rateSeconds));
        return 0;
    }
    return Add(delaySeconds, rateSeconds, std::move(fn), clock);
}

bool Invoker::Cancel(InvokeId id)
{
    auto it = std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
    if (it == calls_.end() || it->over)
        return false;
    it->over = true;
    it->fn.reset(); // a call cancelling itself keeps its own copy until it returns
    if (!inPass_)
        Sweep();
    return true;
}

void Invoker::CancelAll()
{
    for (Call& call : calls_) {
        call.over = true;
        call.fn.reset();
    }
    if (!inPass_)
        Sweep();
}

Invoker::InvokeId Invoker::Add(float delaySeconds, double rate, std::function<void()> fn, InvokeClock clock)
{
    InvokeId id = nextId_++;
    double due = Now(clock) + std::max(0.f, delaySeconds);
    calls_.push_back(Call { id, due, rate, clock, std::make_shared<std::function<void()>>(std::move(fn)) });
    return id;
}

double Invoker::Now(InvokeClock clock) const
{
    return clock == InvokeClock::Game ? time_.GameTime() : time_.RealtimeSinceStartup();
}

void Invoker::Pass()
{
    inPass_ = true;
    // Calls added by the calls below go past `count` and wait for the next pass.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        if (call.over || Now(call.clock) + kTimeEpsilon < call.due)
            continue;
        std::shared_ptr<std::function<void()>> fn = call.fn;
        if (call.rate > 0.0) {
            call.due += call.rate;
        } else {
            call.over = true;
            call.fn.reset();
        }
        // `call` may move while fn runs: it is not touched again.
        try {
            if (*fn)
                (*fn)();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Invoker: a delayed call threw: ") + e.what());
        } catch (...) {
            Debug::LogError("Invoker: a delayed call threw a non-standard exception");
        }
    }
    inPass_ = false;
    Sweep();
}

void Invoker::Sweep()
{
    std::erase_if(calls_, [](const Call& c) { return c.over; });
}

} // namespace Engine
