#include "engine/routine/RoutineWaits.hpp"

#include "engine/routine/RoutineScheduler.hpp"

namespace Engine {

void RoutineWaitDetail::Suspend(Routine::Handle routine, RoutineWait wait)
{
    routine.promise().context->wait = std::move(wait);
}

void RoutineWaitDetail::RethrowPredicateError(Routine::Handle routine)
{
    RoutineWait& wait = routine.promise().context->wait;
    if (wait.error)
        std::rethrow_exception(std::exchange(wait.error, {}));
}

bool SwitchToWorkerThread::await_suspend(Routine::Handle routine) const
{
    RoutineContext* context = routine.promise().context;
    if (context->onWorker.load(std::memory_order_relaxed))
        return false;
    // Set before the job is queued: the worker may resume the routine before this returns.
    context->onWorker.store(true, std::memory_order_relaxed);
    try {
        context->scheduler->RunOnWorker([context, routine] {
            routine.resume();
            context->onWorker.store(false, std::memory_order_release);
        });
    } catch (...) {
        context->onWorker.store(false, std::memory_order_relaxed);
        throw;
    }
    return true;
}

bool SwitchToMainThread::await_suspend(Routine::Handle routine) const
{
    RoutineContext* context = routine.promise().context;
    if (!context->onWorker.load(std::memory_order_relaxed))
        return false;
    RoutineWaitDetail::Suspend(routine, RoutineWait::Of(RoutineWait::Kind::MainThread));
    return true;
}

} // namespace Engine
