#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

#include <any>
#include <string_view>

namespace Engine::UI {
class Canvas;
}

// The component at the root of a local window's template: a window the native side shows by
// itself, before the hot-update layer's interface manager exists or when start-up fails.
class LocalBaseWindow : public Engine::Component {
public:
    // Called by LocalUIManager right after the window is made from its template (its Awake has
    // run, its Start has not) with the opener's data. Empty in the base.
    virtual void Show(const std::any& data);

protected:
    // Lets `canvas` render with the interface camera of the camera rig.
    static void UseInterfaceCamera(Engine::UI::Canvas& canvas);
    // The part of the template named `name` (the first such descendant, inactive ones included),
    // or null, logged with the window's name.
    Engine::GameObject* FindPartObject(std::string_view name) const;
    // The T on that part, or null (logged).
    template <class T> T* FindPart(std::string_view name) const
    {
        Engine::GameObject* part = FindPartObject(name);
        T* component = part ? part->GetComponent<T>() : nullptr;
        if (part && !component)
            LogMissing(name);
        return component;
    }

private:
    void LogMissing(std::string_view name) const;
};
