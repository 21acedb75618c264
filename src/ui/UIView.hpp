#pragma once

#include "engine/reflect/Object.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/hotfix/HotfixMono.hpp"

#include <functional>
#include <string_view>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

class UIButton;

// The base of every window and widget: made by class name through the TypeRegistry, it gets
// its scene object from the interface manager. Windows bind their parts by child name (a
// depth-first, case-insensitive search of the instance). Main thread only.
class UIView : public HotfixMono, public Engine::Object {
public:
    // The instance survives UIManager::Clear.
    bool Permanent = false;

protected:
    // `work` on this view, as a call that may come after the view is gone (an ad's end, a
    // flight's landing): it does nothing then.
    template <class V> std::function<void()> WhileAlive(std::function<void(V&)> work)
    {
        std::weak_ptr<HotfixMono> weak = weak_from_this();
        return [weak, work = std::move(work)] {
            if (auto self = std::static_pointer_cast<V>(weak.lock()))
                work(*self);
        };
    }
    // The first descendant named `name` (the root itself included), or null, logged with the
    // template's name.
    Engine::GameObject* FindChildObject(std::string_view name) const;
    // The T on that descendant, or null (logged).
    template <class T> T* FindChild(std::string_view name) const
    {
        Engine::GameObject* child = FindChildObject(name);
        T* component = child ? child->GetComponent<T>() : nullptr;
        if (child && !component)
            LogMissing(name);
        return component;
    }
    // Adds `call` to the button's clicks; nothing without a button.
    static void AddButtonListener(Engine::UI::Button* button, std::function<void()> call);
    static void AddButtonListener(UIButton* button, std::function<void()> call);
    // The label of a button: the Text of its child "Text", or null.
    static Engine::UI::Text* LabelOf(UIButton* button);

private:
    void LogMissing(std::string_view name) const;
};

} // namespace HotfixModule
