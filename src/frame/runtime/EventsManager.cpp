#include "frame/runtime/EventsManager.hpp"

#include "engine/core/Runtime.hpp"

void EventsManager::Init(::SaveType saveType)
{
    auto& self = Engine::Service<EventsManager>();
    if (!self.chosen_)
        self.saveType_ = saveType;
}

void EventsManager::Choose(::SaveType saveType)
{
    auto& self = Engine::Service<EventsManager>();
    self.saveType_ = saveType;
    self.chosen_ = true;
}

::SaveType EventsManager::SaveType()
{
    return Engine::Service<EventsManager>().saveType_;
}
