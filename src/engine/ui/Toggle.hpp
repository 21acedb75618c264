#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

#include <string>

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
    // For templates: the graphic as a path below this object, looked up when the toggle wakes
    // (its children exist then).
    void SetGraphicPath(std::string path) { graphicPath_ = std::move(path); }
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void ShowGraphic();

    bool isOn_ = true;
    ComponentRef<Graphic> graphic_;
    std::string graphicPath_;
    UIEvent<bool> onValueChanged_;
};

} // namespace Engine::UI
