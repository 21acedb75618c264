#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"

// The small calls the pop-ups share on their nodes and on the bus.
namespace HotfixModule::WindowCalls {

// Shows or hides `object`; nothing when it is missing.
inline void SetShown(Engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// The object a component sits on; null for a missing component.
template <class T> Engine::GameObject* ObjectOf(T* component)
{
    return component ? &component->gameObject() : nullptr;
}

// Sends `message` with no payload.
inline void Broadcast(const char* message)
{
    Engine::MessageBus::Instance().Broadcast(message);
}

} // namespace HotfixModule::WindowCalls
