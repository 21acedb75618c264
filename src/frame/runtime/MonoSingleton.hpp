#pragma once

#include "engine/core/Runtime.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"

#include <cassert>

// The persistent scene object that hosts every manager no scene holds.
inline constexpr const char* kMonoSingletonsObjectName = "MonoSingletons";

// Base of the persistent managers that are scene components. The first T to wake registers
// itself as the instance, keeps its object through scene loads and runs InitByAwake. Any later
// T (a copy placed in a reloaded scene, say) is disabled in its Awake and stays unregistered, so
// it never runs beside the instance. Awake is sealed: managers do their wake-up work in
// InitByAwake. The registration belongs to the current Runtime.
template <class T> class MonoSingleton : public Engine::Component {
public:
    // The registered instance. When there is none, T is taken from (or added to) the active
    // object "MonoSingletons", which is created and kept through scene loads on first use.
    // Owned by the scene graph; main thread only.
    static T& Instance()
    {
        if (T* instance = Registered().Get())
            return *instance;
        auto& scene = Engine::SceneGraph::Instance();
        Engine::GameObject* host = scene.Find(kMonoSingletonsObjectName);
        if (!host) {
            host = scene.CreateGameObject(kMonoSingletonsObjectName);
            scene.DontDestroyOnLoad(host);
        }
        if (!host->GetComponent<T>())
            host->AddComponent<T>(); // wakes and registers at once: the host is active
        T* instance = Registered().Get();
        assert(instance && "a manager on \"MonoSingletons\" did not register");
        return *instance;
    }

protected:
    // Runs once, in the Awake of the registered instance only.
    virtual void InitByAwake() { }

    void Awake() final
    {
        Engine::ComponentRef<T>& registered = Registered();
        if (registered.Get()) {
            SetEnabled(false);
            return;
        }
        registered = static_cast<T*>(this);
        Engine::SceneGraph::Instance().DontDestroyOnLoad(&gameObject());
        InitByAwake();
    }

private:
    struct Registration {
        Engine::ComponentRef<T> instance;
    };
    static Engine::ComponentRef<T>& Registered() { return Engine::Service<Registration>().instance; }
};
