#pragma once

#include "engine/reflect/Object.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/hotfix/HotfixMono.hpp"

#include "engine/scene/ComponentRef.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Engine::UI {
class Button;
class Image;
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

    // The pump's registration and GetChild (HotfixMono::Init), then the difficulty skins: every
    // image of the instance whose sprite's name holds "_Normal" is kept with that sprite and, when
    // the atlases have them, the same name with "_Hard" and "_Crazy" in its place.
    void Init() override;
    // Puts the skin of `difficulty` (1 normal, 2 hard, 3 crazy) on every skinned image; an image
    // without a sprite for it keeps its sprite and logs an error line.
    void ChangeImagesByDifficulty(int difficulty);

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
    void CollectDifficultySkins();

    struct Skin {
        Engine::ComponentRef<Engine::UI::Image> image;
        std::shared_ptr<const Engine::Sprite> normal, hard, crazy;
    };
    std::vector<Skin> AllNeedChangeSkinImgList;
};

} // namespace HotfixModule
