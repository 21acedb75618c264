#pragma once

#include <any>

namespace HotfixModule {

// A claim the server must grant, with the loading mask up from Send until its reply. A reply that
// comes when no claim waits (a late one, or one after the claim was dropped) belongs to nothing.
// Main thread only.
class ServerClaim final {
public:
    // Raises the loading mask; the claim waits for its reply.
    void Send();
    bool IsWaiting() const { return _waiting; }
    // False when no claim waits. Otherwise the claim ends, the mask comes down and `granted` is
    // the server's answer (a bool; any other payload counts as refused); true.
    bool TakeReply(const std::any& message, bool& granted);
    // Ends a waiting claim without its reply and takes the mask down.
    void Drop();
    // Forgets any claim, leaving the mask as it is (a window opening afresh).
    void Forget() { _waiting = false; }

private:
    bool _waiting = false;
};

} // namespace HotfixModule
