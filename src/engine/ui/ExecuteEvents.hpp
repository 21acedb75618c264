#pragma once

#include "engine/scene/GameObject.hpp"

#include <vector>

namespace Engine::UI::ExecuteEvents {

// Calls `call(handler)` on every live component of `object` that implements H, in component
// order; false when there was none. `object` may be null.
template <class H, class Call> bool Execute(GameObject* object, Call call)
{
    if (!object || !object->activeInHierarchy())
        return false;
    std::vector<H*> handlers;
    for (Component* c : object->GetComponents<Component>())
        if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled())
            handlers.push_back(h);
    for (H* h : handlers)
        call(*h);
    return !handlers.empty();
}

// The nearest object from `object` upwards with a live component implementing H, or null.
template <class H> GameObject* GetEventHandler(GameObject* object)
{
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (!t->gameObject().activeInHierarchy())
            continue;
        for (Component* c : t->gameObject().GetComponents<Component>())
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled())
                return &t->gameObject();
    }
    return nullptr;
}

// Sends the event to GetEventHandler<H>(object); returns the object that took it, or null.
template <class H, class Call> GameObject* ExecuteHierarchy(GameObject* object, Call call)
{
    GameObject* handler = GetEventHandler<H>(object);
    Execute<H>(handler, call);
    return handler;
}

} // namespace Engine::UI::ExecuteEvents
