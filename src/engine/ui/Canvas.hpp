#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

#include <string>

namespace Engine {
class Transform;
}

namespace Engine::UI {

class RectTransform;

// The root of a tree of interface elements: where they are laid out, in which order they are
// drawn and hit, and how screen points reach them. Needs a RectTransform on its object (added
// when missing).
//
// A root canvas (no canvas above it) in ScreenSpaceOverlay mode places itself over the whole
// screen: its rectangle is the screen size divided by the scale of a CanvasScaler on the same
// object, and one canvas unit is `scale` screen pixels, with the canvas origin at the screen
// centre. A nested canvas is laid out like any element and takes its root's order unless it
// overrides sorting.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // The size of the logical screen, in pixels.
    static Vector2 ScreenSize();
    // The nearest enabled canvas on `t`'s object or above it, or nullptr.
    static Canvas* FindFor(const Transform& t);

    RenderMode renderMode() const { return mode_; }
    void SetRenderMode(RenderMode mode);

    // Drawing and hit order among canvases: higher is on top.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas uses its own sortingOrder only when this is set.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    // The topmost canvas of this tree (this one for a root).
    Canvas* rootCanvas();
    // The order this canvas draws and hits with: its own when it is a root or overrides
    // sorting, else its root's.
    int EffectiveSortingOrder();
    // Canvas pixels per screen pixel of the root.
    float scaleFactor();

    // The world point under a screen point for the elements of this canvas; false when the
    // canvas cannot map screen points (a world-space canvas).
    bool ScreenToWorldPoint(Vector2 screen, Vector2& world);

    // Re-places a root canvas after its scaler, mode or the screen changed. Elements keep their
    // anchored positions.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    Canvas* ParentCanvas() const;

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
};

} // namespace Engine::UI
