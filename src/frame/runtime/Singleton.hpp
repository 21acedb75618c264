#pragma once

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/runtime/TypeName.hpp"

// Base of the plain managers made on first use. The instance is a service of the current Runtime,
// so it lives from the first Instance() call until the Runtime ends. T must be default
// constructible with a public constructor.
template <class T> class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The one instance, made with T() on the first call.
    static T& Instance() { return Engine::Service<T>(); }

protected:
    // A T made by hand while the instance exists is reported and otherwise left alone: it is
    // still made, and it does not replace the registered instance.
    Singleton()
    {
        if (Engine::Runtime::Current().Has<T>())
            Engine::Debug::LogError("This " + FullTypeName<T>() + "Singleton Instance is not null!!!");
    }
    virtual ~Singleton() = default;
};
