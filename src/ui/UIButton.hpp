#pragma once

#include "engine/core/Math.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

#include <functional>
#include <limits>
#include <string>

namespace Engine {
class ComponentFactory;
}

namespace HotfixModule {

// The button of the game's windows: a primary click plays its click sound and invokes onClick,
// at most once per ClickCD seconds of the engine's real-time clock (a click within that time is
// dropped, sound and all); a locked button looks grey and does nothing. Its label (the Text of
// the child "Text") can come from a localisation key. Templates name it "UIButton" with the
// fields of a Button plus clickSound and textKey (applied by Init). Main thread only.
class UIButton : public Engine::UI::Selectable, public Engine::UI::IPointerClickHandler {
public:
    static constexpr double ClickCD = 0.5;

    std::string clickSound = "Click_Button";
    std::string textKey;

    Engine::UI::UIEvent<>& onClick() { return onClick_; }
    // Every frame while the button is held down.
    Engine::UI::UIEvent<>& onLongPress() { return onLongPress_; }
    // When the pointer that pressed it lets go.
    Engine::UI::UIEvent<>& onButtonUp() { return onButtonUp_; }

    // Unlocks and, with a textKey, sets the label to its localised text.
    void Init();
    // Adds `call` to the clicks, then Init().
    void Init(std::function<void()> call);
    void Lock();
    void UnLock();
    bool IsLocked() const { return _isLocked; }
    void SetLocalisationText(const std::string& key);
    void SetText(const std::string& text);

    // A click: nothing unless active, interactable and unlocked, or within ClickCD of the last.
    void Press();
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;

    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Update() override;

private:
    Engine::UI::UIEvent<> onClick_;
    Engine::UI::UIEvent<> onLongPress_;
    Engine::UI::UIEvent<> onButtonUp_;
    bool _isLocked = false;
    Engine::Color _unlockedImageColor;
    Engine::Color _unlockedLabelColor;
    double _lastClickTime = -std::numeric_limits<double>::infinity();
};

} // namespace HotfixModule
