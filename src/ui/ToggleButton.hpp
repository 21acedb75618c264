#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "ui/UIButton.hpp"

#include <vector>

namespace Engine {
class ComponentFactory;
}

namespace HotfixModule {

class ButtonGroup;

// A button of which one in its group is highlighted: a click turns it on; turning on shows its
// child "HighLight" and hides its child "Normal", and asks the group to dim the others. It joins
// the first ButtonGroup on itself or its parents when it starts. Templates name it
// "ToggleButton". Main thread only.
class ToggleButton final : public UIButton {
public:
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);
    ButtonGroup* group() const;
    void SetGroup(ButtonGroup* group);

    void HighLight();
    void UnhighLight();

    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef Part(const char* name);

    Engine::ObjectRef m_group;
    bool m_isOn = false;
    Engine::UI::UIEvent<>::ListenerId clickListener = 0;
};

// The group of toggle buttons of which NotifyButton keeps one highlighted. Main thread only.
class ButtonGroup final : public Engine::Component {
public:
    void Register(ToggleButton* button);
    void UnRegister(ToggleButton* button);
    void UnRegisterAllButton();
    bool Contains(ToggleButton* button) const;
    // Dims every member, adds `button` when missing and highlights it.
    void NotifyButton(ToggleButton* button);
    // The first member that is on, or null.
    ToggleButton* GetHighLightButton() const;

protected:
    void OnDestroy() override { toggleButtons.clear(); }

private:
    std::vector<ToggleButton*> toggleButtons;
};

} // namespace HotfixModule
