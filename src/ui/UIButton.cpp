/*
 * Left clicks from the pointer and direct calls meet in Press, which drops them while the button
 * is not interactable, locked or cooling down, and otherwise plays the sound and runs the
 * listeners. Lock and UnLock work as a pair around saved colours, and both forms of Init start the
 * button unlocked. The release and hold events bypass Press and its checks.
 */
#include "ui/UIButton.hpp"

#include "engine/core/Time.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTemplateTypes.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace HotfixModule {

namespace {

constexpr Engine::Color kLockedTint { 0.55f, 0.55f, 0.6f, 1.f };

Engine::UI::Text* Label(Engine::GameObject& button)
{
    Engine::Transform* label = TransformExt::FindTransform(button.transform(), "Text");
    return label ? label->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
}

} // namespace

void UIButton::Init()
{
    UnLock();
    if (!textKey.empty())
        SetLocalisationText(textKey);
}

void UIButton::Init(std::function<void()> call)
{
    // Adds to the listeners already there, so calling this twice with the same function runs it
    // twice per click.
    onClick_.AddListener(std::move(call));
    Init();
}

void UIButton::Lock()
{
    // A second Lock would save the locked tint as the original colour, and UnLock could no longer
    // restore the real one.
    if (_isLocked)
        return;
    _isLocked = true;
    if (auto* image = gameObject().GetComponent<Engine::UI::Image>()) {
        _unlockedImageColor = image->color();
        image->SetColor(kLockedTint);
    }
    if (Engine::UI::Text* label = Label(gameObject())) {
        _unlockedLabelColor = label->color();
        label->SetColor(colors().disabledColor);
    }
}

void UIButton::UnLock()
{
    // Without a Lock before it there are no saved colours to put back, so Init can call this on a
    // fresh button.
    if (!_isLocked)
        return;
    _isLocked = false;
    if (auto* image = gameObject().GetComponent<Engine::UI::Image>())
        image->SetColor(_unlockedImageColor);
    if (Engine::UI::Text* label = Label(gameObject()))
        label->SetColor(_unlockedLabelColor);
}

void UIButton::SetLocalisationText(const std::string& key)
{
    SetText(Engine::UI::Localization::Instance().GetText(key, true));
}

void UIButton::SetText(const std::string& text)
{
    if (Engine::UI::Text* label = Label(gameObject()))
        label->SetText(text);
}

void UIButton::Press()
{
    if (!IsInteractable() || _isLocked)
        return;
    const double now = Engine::Time::Instance().RealtimeSinceStartup();
    // A click dropped here does not renew the time, so rapid tapping cannot extend the wait beyond
    // ClickCD after the last accepted click.
    if (now - _lastClickTime < ClickCD)
        return;
    _lastClickTime = now;
    if (!clickSound.empty())
        AudioManager::Instance().PlayOneShot(clickSound);
    onClick_.Invoke();
}

void UIButton::OnPointerClick(Engine::UI::PointerEventData& data)
{
    if (data.button == Engine::UI::PointerEventData::InputButton::Left)
        Press();
}

void UIButton::OnPointerUp(Engine::UI::PointerEventData& data)
{
    Selectable::OnPointerUp(data);
    onButtonUp_.Invoke();
}

void UIButton::Update()
{
    // Listeners are called on every update while the button is held, starting with the first, so
    // they must do their own timing.
    if (IsPressed())
        onLongPress_.Invoke();
}

void UIButton::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("UIButton", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* button = object.AddComponent<UIButton>();
        Engine::UI::ReadSelectableFields(fields, *button);
        Engine::Json::ReadField(fields, "clickSound", button->clickSound);
        // Only stored at this point; the label changes when Init runs.
        Engine::Json::ReadField(fields, "textKey", button->textKey);
    });
}

} // namespace HotfixModule
