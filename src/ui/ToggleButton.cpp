/*
 * A click runs SetIsOn(true), which changes this button's look and then hands over to its group,
 * if it has one; the group dims its members and highlights the button it was given. The link goes
 * both ways: the button refers to the group's object, while the group holds plain pointers to its
 * buttons. Start and OnDestroy keep that link up to date.
 */
#include "ui/ToggleButton.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/UiTemplateTypes.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>

namespace HotfixModule {

void ToggleButton::Awake()
{
    UIButton::Awake();
    clickListener = onClick().AddListener([this] { SetIsOn(true); });
}

void ToggleButton::Start()
{
    // A group set before Start wins over the search. Otherwise the walk begins at the button's own
    // object and stops at the nearest group; with none up to the root, the button works alone.
    if (group())
        return;
    for (Engine::Transform* at = &transform(); at; at = at->parent())
        if (auto* found = at->gameObject().GetComponent<ButtonGroup>()) {
            SetGroup(found);
            return;
        }
}

void ToggleButton::OnDestroy()
{
    onClick().RemoveListener(clickListener);
    // The group's pointers do not notice a destroyed button, so without this the next NotifyButton
    // would call into freed memory.
    if (ButtonGroup* joined = group())
        joined->UnRegister(this);
}

ButtonGroup* ToggleButton::group() const
{
    Engine::GameObject* object = m_group.Get();
    return object ? object->GetComponent<ButtonGroup>() : nullptr;
}

void ToggleButton::SetGroup(ButtonGroup* joined)
{
    m_group = joined ? &joined->gameObject() : nullptr;
    if (joined)
        joined->Register(this);
}

void ToggleButton::SetIsOn(bool on)
{
    m_isOn = on;
    if (on)
        HighLight();
    else
        UnhighLight();
    if (ButtonGroup* joined = group())
        joined->NotifyButton(this);
}

Engine::ObjectRef ToggleButton::Part(const char* name)
{
    // Searched on each call and not cached; a button without the child just skips that half of the
    // change.
    Engine::Transform* part = TransformExt::FindTransform(transform(), name);
    return part ? &part->gameObject() : nullptr;
}

void ToggleButton::HighLight()
{
    if (Engine::GameObject* high = Part("HighLight").Get())
        high->SetActive(true);
    if (Engine::GameObject* normal = Part("Normal").Get())
        normal->SetActive(false);
}

void ToggleButton::UnhighLight()
{
    if (Engine::GameObject* high = Part("HighLight").Get())
        high->SetActive(false);
    if (Engine::GameObject* normal = Part("Normal").Get())
        normal->SetActive(true);
}

void ToggleButton::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("ToggleButton", [](Engine::GameObject& object, const nlohmann::json& fields) {
        Engine::UI::ReadSelectableFields(fields, *object.AddComponent<ToggleButton>());
    });
    factory.Register<ButtonGroup>("ButtonGroup");
}

void ButtonGroup::Register(ToggleButton* button)
{
    // Refusing duplicates lets SetGroup and NotifyButton both register the same button freely.
    if (button && !Contains(button))
        toggleButtons.push_back(button);
}

void ButtonGroup::UnRegister(ToggleButton* button)
{
    std::erase(toggleButtons, button);
}

void ButtonGroup::UnRegisterAllButton()
{
    toggleButtons.clear();
}

bool ButtonGroup::Contains(ToggleButton* button) const
{
    return std::find(toggleButtons.begin(), toggleButtons.end(), button) != toggleButtons.end();
}

void ButtonGroup::NotifyButton(ToggleButton* button)
{
    // The button is usually a member and gets dimmed here as well, so its own highlight must come
    // after the loop. It must not be null: Register ignores null, but the last call does not.
    for (ToggleButton* member : toggleButtons)
        member->UnhighLight();
    Register(button);
    button->HighLight();
}

ToggleButton* ButtonGroup::GetHighLightButton() const
{
    for (ToggleButton* member : toggleButtons)
        if (member->isOn())
            return member;
    return nullptr;
}

} // namespace HotfixModule
