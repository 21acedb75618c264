/*
 * Passes control straight between nested coroutines: awaiting a child resumes it, and the child's
 * end resumes its parent, with the shared leaf moved along each time.
 */
#include "engine/routine/Routine.hpp"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        // Empties the source, so that two objects never destroy one frame.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept
{
    promise_type& promise = self.promise();
    if (promise.parent) {
        promise.context->leaf = promise.parent;
        return promise.parent;
    }
    promise.context->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept
{
    promise_type& promise = child.handle_.promise();
    promise.context = parent.promise().context;
    promise.parent = parent;
    promise.context->leaf = child.handle_;
    return child.handle_;
}

void Routine::NestedAwaiter::await_resume()
{
    // The child stays suspended at its end until its owner destroys it, so its promise can still
    // be read here.
    if (child.handle_ && child.handle_.promise().error)
        std::rethrow_exception(child.handle_.promise().error);
}

} // namespace Engine
