#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
struct DrawItem;
class DrawList;
} // namespace Engine

namespace Engine::UI {

class Canvas;
class RectTransform;

// The base of every visible interface element (Image, Text): a colour, a tint that selectables
// fade, and whether pointer hit tests may find it. It belongs to the nearest enabled canvas on
// its object or above it. Needs a RectTransform on its object (added when missing).
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Whether raycasters find this element. It is found only on its rectangle, while live.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The tint, multiplied into the colour when drawn; white unless a fade set it.
    Color tint() const { return tint_; }
    // Colour times tint.
    Color DrawColor() const;
    // Fades the tint to `target` over `duration` seconds (real seconds when `ignoreTimeScale`,
    // else game seconds); a duration of 0 or less sets it at once.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale);

    Canvas* canvas() const;
    RectTransform& rectTransform() const;
    // Hit test of a world point on the element's rectangle.
    virtual bool Raycast(Vector2 worldPoint) const;
    // Called by the canvas draw pass once a frame while live: adds what this element shows to
    // `list`. `item` comes with the canvas's space, layer and sorting, the element's transform
    // (local units to the canvas's world) and the draw colour; the element adds its shape.
    virtual void Emit(DrawItem item, DrawList& list) const = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeDuration_ = 0.f;
    float fadeElapsed_ = 0.f;
    bool fadeRealTime_ = true;
};

} // namespace Engine::UI
