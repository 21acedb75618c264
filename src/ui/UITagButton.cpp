/*
 * Makes a set of buttons behave as tabs. A click does not change the button itself: it broadcasts
 * the button's group and ID, and an enabled group with that groupID then restyles its whole list
 * and calls its callback for the chosen one. Button and group meet only through that message.
 */
#include "ui/UITagButton.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTemplateTypes.hpp"
#include "frame/events/GameEvent.hpp"
#include "frame/tools/TransformExt.hpp"

namespace HotfixModule {

// Each call adds one more click listener, so it is meant to run once per button.
void UITagButton::Init()
{
    UIButton::Init();
    onClick().AddListener([this] { OnTagButtonClick(); });
}

void UITagButton::OnTagButtonClick()
{
    Engine::MessageBus::Instance().Broadcast(
        ::GameEvent::TAGBUTTON_CLICK, TagButtonArg { groupID, ID, buttonName });
}

void UITagButton::Select(bool select)
{
    if (auto* image = gameObject().GetComponent<Engine::UI::Image>())
        image->SetSprite(select ? selectedSprite : normalSprite);
}

void UITagButton::HighLight(bool highlight)
{
    const Engine::Color colour = highlight ? highlightColor : normalColor;
    if (auto* image = gameObject().GetComponent<Engine::UI::Image>())
        image->SetColor(colour);
    // The label is optional: without a "Text" child, or a Text component on it, only the image is
    // coloured.
    Engine::Transform* label = TransformExt::FindTransform(transform(), "Text");
    if (auto* text = label ? label->gameObject().GetComponent<Engine::UI::Text>() : nullptr)
        text->SetColor(colour);
}

void UITagButton::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("UITagButton", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* button = object.AddComponent<UITagButton>();
        Engine::UI::ReadSelectableFields(fields, *button);
        Engine::Json::ReadField(fields, "ID", button->ID);
        Engine::Json::ReadField(fields, "groupID", button->groupID);
        Engine::Json::ReadField(fields, "buttonName", button->buttonName);
    });
}

void UITagButtonGroup::Init(std::function<void(UITagButton&)> clickFunc)
{
    _clickFunc = std::move(clickFunc);
    for (UITagButton* button : tagButtonList)
        button->Init();
}

void UITagButtonGroup::OnEnable()
{
    // _clickFunc is read when a message arrives, so the group's Init may come after OnEnable.
    _listener.Listen(::GameEvent::TAGBUTTON_CLICK, [this](const std::any& message) {
        // Another payload type gives null and is skipped, as is a click from another group.
        if (const auto* arg = std::any_cast<TagButtonArg>(&message); arg && arg->groupID == groupID)
            Set(arg->ID, _clickFunc);
    });
}

void UITagButtonGroup::OnDisable()
{
    _listener.Stop();
}

// With IDs 1, 2, 3, Set(2) resets 1, marks 2, runs the callback and only then resets 3, so the
// callback must not rely on later buttons. An ID not in the list resets them all and calls
// nothing.
void UITagButtonGroup::Set(int ID, const std::function<void(UITagButton&)>& excute)
{
    for (UITagButton* button : tagButtonList) {
        const bool chosen = button->ID == ID;
        button->Select(chosen);
        button->HighLight(chosen);
        if (chosen && excute)
            excute(*button);
    }
}

} // namespace HotfixModule
