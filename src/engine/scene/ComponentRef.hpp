#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace Engine {

// A checked handle to a component of type T. Components live exactly as long as their scene
// object, so the handle resolves to the component while the object lives and to nullptr after
// the object was destroyed.
template <class T> class ComponentRef final {
public:
    ComponentRef() = default;
    // Implicit, like ObjectRef; nullptr gives an empty handle.
    ComponentRef(T* component)
        : object_(component ? &component->gameObject() : nullptr)
        , component_(component)
    {
    }

    // The component, or nullptr when its object is gone. Main thread only.
    T* Get() const { return object_.Get() ? component_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentRef&) const = default;

    const ObjectRef& object() const { return object_; }

private:
    ObjectRef object_;
    T* component_ = nullptr;
};

} // namespace Engine
