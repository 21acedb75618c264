#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace Engine::UI {

class Graphic;

// An on/off switch: a primary click while interactable flips it. Its `graphic` (the check mark)
// is enabled exactly while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Sets the state; onValueChanged runs only when it changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();

    bool isOn_ = true;
    ComponentRef<Graphic> graphic_;
    UIEvent<bool> onValueChanged_;
};

} // namespace Engine::UI
