#include "board/entity/StepEvent.hpp"

#include <algorithm>

namespace MatchCore {

StepEvent::Token StepEvent::Add(Handler handler)
{
    const Token token = nextToken_++;
    entries_.push_back(std::make_unique<Entry>(Entry { token, std::move(handler) }));
    return token;
}

bool StepEvent::Remove(Token token)
{
    auto it = std::find_if(entries_.begin(), entries_.end(),
        [token](const auto& e) { return e->token == token && !e->removed; });
    if (it == entries_.end())
        return false;
    if (invoking_ > 0) {
        // It may be running: it goes when the pass is over.
        (*it)->removed = true;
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
        Entry& entry = *entries_[i];
        if (!entry.removed && entry.handler)
            entry.handler();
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
    for (const auto& entry : entries_) {
        if (!entry->removed) {
            entry->removed = true;
            ++removedWhileRunning_;
        }
    }
}

void StepEvent::Compact()
{
    if (invoking_ > 0 || removedWhileRunning_ == 0)
        return;
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
    removedWhileRunning_ = 0;
}

} // namespace MatchCore
