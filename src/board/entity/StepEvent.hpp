#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MatchCore {

// A handler the step event calls through a plain pointer, for the many objects that step every
// physics step (the board's pieces): no function object, nothing allocated. Whoever adds one
// removes it before it goes.
class IStepHandler {
public:
    virtual void OnStep() = 0;

protected:
    ~IStepHandler() = default;
};

// An ordered list of handlers called together, once per physics step, in the order they were
// added. Changes during a call follow one rule: a handler added during Invoke first runs in the
// next Invoke; a handler removed during Invoke (itself included) is not called again, not even
// later in the same Invoke. A handler that is running stays alive until it returns, even when it
// removes itself. Main thread only.
class StepEvent final {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t; // never 0, never reused by one event

    StepEvent() = default;
    StepEvent(const StepEvent&) = delete;
    StepEvent& operator=(const StepEvent&) = delete;

    // Adds `handler` at the end; returns the token that removes it.
    Token Add(Handler handler);
    Token Add(IStepHandler& handler);
    // Removes the handler; false when it is not there (already removed, or token 0).
    bool Remove(Token token);
    // Calls every handler in order (see the rule above).
    void Invoke();
    // Removes every handler; a running Invoke calls no further handler.
    void Clear();
    // The handlers not removed.
    std::size_t Count() const { return entries_.size() - removedWhileRunning_; }

private:
    struct Entry {
        Token token;
        IStepHandler* target = nullptr;
        // A function handler lives on the heap, so it stays put while it runs even when the list
        // grows under it.
        std::unique_ptr<Handler> handler;
        bool removed = false;
    };

    // Drops the entries removed while Invoke ran, once no Invoke runs.
    void Compact();

    // In order of addition, so by ascending token. Entries stay in the list while Invoke runs
    // (removed ones are only marked); those added meanwhile lie beyond the pass's end.
    std::vector<Entry> entries_;
    std::size_t removedWhileRunning_ = 0;
    int invoking_ = 0;
    Token nextToken_ = 1;
};

} // namespace MatchCore
