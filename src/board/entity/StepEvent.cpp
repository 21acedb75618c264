#include "board/entity/StepEvent.hpp"

#include <algorithm>

namespace MatchCore {

StepEvent::Token StepEvent::Add(Handler handler)
{
    const Token token = nextToken_++;
    entries_.push_back(Entry { token, nullptr, std::make_unique<Handler>(std::move(handler)) });
    return token;
}

StepEvent::Token StepEvent::Add(IStepHandler& handler)
{
    const Token token = nextToken_++;
    entries_.push_back(Entry { token, &handler, nullptr });
    return token;
}

bool StepEvent::Remove(Token token)
{
    auto it = std::lower_bound(
        entries_.begin(), entries_.end(), token, [](const Entry& e, Token t) { return e.token < t; });
    if (it == entries_.end() || it->token != token || it->removed)
        return false;
    if (invoking_ > 0) {
        // It may be running: it goes when the pass is over.
        it->removed = true;
        ++removedWhileRunning_;
    } else {
        entries_.erase(it);
    }
    return true;
}

void StepEvent::Invoke()
{
    ++invoking_;
    const std::size_t end = entries_.size();
    for (std::size_t i = 0; i < end && i < entries_.size(); ++i) {
        // Read afresh each time: a handler may add entries and move the list.
        const Entry& entry = entries_[i];
        if (entry.removed)
            continue;
        if (IStepHandler* target = entry.target)
            target->OnStep();
        else if (Handler* handler = entry.handler.get(); handler && *handler)
            (*handler)();
    }
    --invoking_;
    Compact();
}

void StepEvent::Clear()
{
    if (invoking_ == 0) {
        entries_.clear();
        return;
    }
    for (Entry& entry : entries_) {
        if (!entry.removed) {
            entry.removed = true;
            ++removedWhileRunning_;
        }
    }
}

void StepEvent::Compact()
{
    if (invoking_ > 0 || removedWhileRunning_ == 0)
        return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    removedWhileRunning_ = 0;
}

} // namespace MatchCore
