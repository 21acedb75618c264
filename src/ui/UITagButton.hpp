#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "ui/BusListener.hpp"
#include "ui/UIButton.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ComponentFactory;
struct Sprite;
} // namespace Engine

namespace HotfixModule {

// Payload of "TagButtonClick": which tab of which group was clicked.
struct TagButtonArg {
    int groupID = 0;
    int ID = 0;
    std::string name;
};

// A tab-like button: once Init()ed, a click announces itself on the message bus
// ("TagButtonClick" with a TagButtonArg). Select swaps its picture, HighLight its colour.
// Templates name it "UITagButton" with the fields of a Button plus ID, groupID and buttonName.
// Main thread only.
class UITagButton final : public UIButton {
public:
    int ID = 0;
    int groupID = 0;
    std::string buttonName;
    std::shared_ptr<const Engine::Sprite> selectedSprite;
    std::shared_ptr<const Engine::Sprite> normalSprite;
    Engine::Color highlightColor { 1.f, 0.92156863f, 0.015686275f, 1.f };
    Engine::Color normalColor { 1.f, 1.f, 1.f, 1.f };

    void Init();
    void OnTagButtonClick();
    void Select(bool select);
    void HighLight(bool highlight);

    static void RegisterTemplateType(Engine::ComponentFactory& factory);
};

// The tabs of one group: while enabled it hears "TagButtonClick" and, for its own group, selects
// and highlights the clicked tab, dims the others and runs its click function with the tab.
// Main thread only.
class UITagButtonGroup final : public Engine::Component {
public:
    int groupID = 0;
    std::vector<UITagButton*> tagButtonList;

    // Keeps `clickFunc` and Init()s every tab.
    void Init(std::function<void(UITagButton&)> clickFunc);
    void Set(int ID, const std::function<void(UITagButton&)>& excute);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void(UITagButton&)> _clickFunc;
    BusListener _listener;
};

} // namespace HotfixModule
