#include "engine/ui/EventTrigger.hpp"

namespace Engine::UI {

void EventTrigger::AddEntry(EventTriggerType type, std::function<void(PointerEventData&)> callback)
{
    Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(callback));
    triggers_.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& data)
{
    // Callbacks may add entries: walk by index over the count at the start.
    std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count && i < triggers_.size(); ++i)
        if (triggers_[i].eventID == type) {
            UIEvent<PointerEventData&> callback = triggers_[i].callback;
            callback.Invoke(data);
        }
}

} // namespace Engine::UI
