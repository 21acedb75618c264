/*
 * A single flag ties a reply to its claim, so after one Send only the first reply is taken.
 */
#include "ui/ServerClaim.hpp"

#include "frame/events/Native/GameEvent.hpp"
#include "ui/WindowCalls.hpp"

namespace HotfixModule {

void ServerClaim::Send()
{
    _waiting = true;
    WindowCalls::Broadcast(Native::GameEvent::ShowLoadingMask);
}

bool ServerClaim::TakeReply(const std::any& message, bool& granted)
{
    // `granted` and the mask stay untouched here, so the caller must test the result first.
    if (!_waiting)
        return false;
    _waiting = false;
    WindowCalls::Broadcast(Native::GameEvent::HideLoadingMask);
    const bool* answer = std::any_cast<bool>(&message);
    granted = answer && *answer;
    return true;
}

void ServerClaim::Drop()
{
    _waiting = false;
    WindowCalls::Broadcast(Native::GameEvent::HideLoadingMask);
}

} // namespace HotfixModule
