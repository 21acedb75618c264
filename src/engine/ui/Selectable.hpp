#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Engine::UI {

class Graphic;

// Tints of a selectable's target graphic per state, faded over `fadeDuration` real seconds.
struct ColorBlock {
    Color normalColor { 1.f, 1.f, 1.f, 1.f };
    Color highlightedColor { 0.9607843f, 0.9607843f, 0.9607843f, 1.f };
    Color pressedColor { 0.7843137f, 0.7843137f, 0.7843137f, 1.f };
    Color selectedColor { 0.9607843f, 0.9607843f, 0.9607843f, 1.f };
    Color disabledColor { 0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f };
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
};

// The base of pressable elements (Button, Toggle, Slider, and the game's own buttons): an
// interactable flag, a selection state that follows the pointer and the event system's
// selection, and a colour transition of the target graphic (by default the graphic on the same
// object, taken in Awake). Pointer handlers react to the primary button only.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and live.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    // A primary press that is still down over this element, while interactable.
    bool IsPressed() const;
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    // Called by the event system when this object gains or loses the selection.
    virtual void OnSelect();
    virtual void OnDeselect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows `state` on the target graphic: the state's colour times the multiplier, faded
    // unless `instant`.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-shows the current state.
    void EvaluateAndTransition(bool instant = false);

private:
    bool interactable_ = true;
    ColorBlock colors_;
    ComponentRef<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
};

} // namespace Engine::UI
