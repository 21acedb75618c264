#include "board/entity/StepEvent.hpp"

#include <algorithm>

namespace MatchCore {

StepEvent::Token StepEvent::Add(Handler handler)
{
    const Token token = nextToken_++;
    entries_.push_back(std::make_shared<Entry>(Entry { token, std::move(handler) }));
    return token;
}

bool StepEvent::Remove(Token token)
{
    auto it = std::find_if(
        entries_.begin(), entries_.end(), [token](const auto& e) { return e->token == token; });
    if (it == entries_.end())
        return false;
    (*it)->removed = true;
    entries_.erase(it);
    return true;
}

void StepEvent::Invoke()
{
    // The snapshot keeps removed entries alive while they may still be running.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot)
        if (!entry->removed && entry->handler)
            entry->handler();
}

void StepEvent::Clear()
{
    for (const auto& entry : entries_)
        entry->removed = true;
    entries_.clear();
}

} // namespace MatchCore
