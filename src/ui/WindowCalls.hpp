#pragma once

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/tools/TransformExt.hpp"

#include <string_view>

// The small calls the windows share on their nodes and on the bus.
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

// The node `name` anywhere below `root`; null without either.
inline Engine::GameObject* ObjectUnder(Engine::Transform* root, std::string_view name)
{
    Engine::Transform* found = root ? TransformExt::FindTransform(*root, name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}
inline Engine::GameObject* ObjectUnder(Engine::GameObject* root, std::string_view name)
{
    return ObjectUnder(root ? &root->transform() : nullptr, name);
}

// The component T of the node `name` below `root`; null without the node or the component.
template <class T, class Root> T* ComponentUnder(Root* root, std::string_view name)
{
    Engine::GameObject* found = ObjectUnder(root, name);
    return found ? found->GetComponent<T>() : nullptr;
}

// Sends `message` with no payload.
inline void Broadcast(const char* message)
{
    Engine::MessageBus::Instance().Broadcast(message);
}

} // namespace HotfixModule::WindowCalls
