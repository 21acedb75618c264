#include "engine/ui/Selectable.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine::UI {
namespace {

Color Scaled(Color c, float m)
{
    return { c.r * m, c.g * m, c.b * m, c.a * m };
}

} // namespace

void Selectable::Awake()
{
    if (!targetGraphic_)
        targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    pointerDown_ = false;
    pointerInside_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool value)
{
    if (interactable_ == value)
        return;
    interactable_ = value;
    if (!interactable_ && EventSystem::Instance().currentSelectedGameObject() == &gameObject())
        EventSystem::Instance().SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    colors_ = colors;
    EvaluateAndTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic_ = graphic;
    EvaluateAndTransition(true);
}

bool Selectable::IsPressed() const
{
    return IsInteractable() && pointerDown_ && pointerInside_;
}

Selectable::SelectionState Selectable::currentSelectionState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (IsPressed())
        return SelectionState::Pressed;
    if (selected_)
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left)
        return;
    if (IsInteractable())
        EventSystem::Instance().SetSelectedGameObject(&gameObject());
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left)
        return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect()
{
    selected_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect()
{
    selected_ = false;
    EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (isActiveAndEnabled())
        DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic)
        return;
    Color c = colors_.normalColor;
    switch (state) {
    case SelectionState::Normal:
        c = colors_.normalColor;
        break;
    case SelectionState::Highlighted:
        c = colors_.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors_.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors_.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors_.disabledColor;
        break;
    }
    graphic->CrossFadeColor(Scaled(c, colors_.colorMultiplier), instant ? 0.f : colors_.fadeDuration, true);
}

} // namespace Engine::UI
