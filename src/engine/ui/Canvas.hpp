#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <string>

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Engine::UI {

class RectTransform;

// The root of a tree of interface elements: where they are laid out, in which order they are
// drawn and hit, and how screen points reach them. Needs a RectTransform on its object (added
// when missing).
//
// A root canvas (no canvas above it) places itself over the screen: its rectangle is the screen
// size divided by the scale of a CanvasScaler on the same object. In ScreenSpaceOverlay mode (or
// ScreenSpaceCamera without a camera) its world is screen pixels: one canvas unit is `scale`
// pixels and the canvas origin is the screen centre; it draws over every camera. In
// ScreenSpaceCamera mode it stands in front of `worldCamera`, filling its view, in that camera's
// world, and that camera draws it. A WorldSpace canvas keeps its transform and rectangle; its
// camera only maps screen points for hit tests. A nested canvas is laid out like any element
// and takes its root's order unless it overrides sorting.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // The size of the logical screen, in pixels.
    static Vector2 ScreenSize();
    // The nearest enabled canvas on `t`'s object or above it, or nullptr.
    static Canvas* FindFor(const Transform& t);

    RenderMode renderMode() const { return mode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // Whether the root of this canvas draws in screen pixels over every camera.
    bool IsOverlay();

    // Drawing and hit order among canvases: higher is on top.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas uses its own sortingOrder only when this is set.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is logged and sorts as "Default".
    void SetSortingLayerName(std::string name);
    // The sort value of the sorting layer this canvas draws on: its own when it is a root or
    // overrides sorting, else its root's.
    int EffectiveSortingLayerValue();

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

    // Re-places a root canvas after its scaler, mode, camera or the screen changed (also each
    // LateUpdate, to follow a moving camera). Elements keep their anchored positions.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Canvas* ParentCanvas() const;

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    ComponentRef<Camera> camera_;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingLayerValue_ = 0;
};

} // namespace Engine::UI
