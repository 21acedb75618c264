#include "frame/runtime/EventsManager.hpp"

#include "engine/core/Runtime.hpp"

void EventsManager::Init(::SaveType saveType)
{
    Engine::Service<EventsManager>().saveType_ = saveType;
}

::SaveType EventsManager::SaveType()
{
    return Engine::Service<EventsManager>().saveType_;
}
