#include "engine/ui/Toggle.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine::UI {

void Toggle::Awake()
{
    Selectable::Awake();
    if (graphicPath_.empty())
        return;
    Transform* found = transform().Find(graphicPath_);
    SetGraphic(found ? found->gameObject().GetComponent<Graphic>() : nullptr);
}

void Toggle::SetIsOn(bool on, bool notify)
{
    if (isOn_ == on)
        return;
    isOn_ = on;
    ShowGraphic();
    if (notify)
        onValueChanged_.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* graphic)
{
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic_.Get())
        g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button == PointerEventData::InputButton::Left && IsInteractable())
        SetIsOn(!isOn_);
}

} // namespace Engine::UI
