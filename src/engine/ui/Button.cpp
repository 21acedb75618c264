#include "engine/ui/Button.hpp"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button == PointerEventData::InputButton::Left && IsInteractable())
        onClick_.Invoke();
}

} // namespace Engine::UI
