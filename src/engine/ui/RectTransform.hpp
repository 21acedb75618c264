#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine::UI {

// The rectangle of an interface element, laid out inside its parent's rectangle (or, on a canvas
// root, inside the canvas). Units are the parent's local units (canvas pixels on a canvas).
//
// The element's anchors are two corners in 0..1 of the parent's rectangle; its size is the
// anchors' span plus `sizeDelta`; its pivot (0..1 of its own rectangle) sits at the anchor
// reference point (the anchors' span at the pivot's fraction) plus `anchoredPosition`. The pivot
// position is the object's local position, so moving the transform moves the element too:
// anchoredPosition is always read back from the transform. Changing the anchors, pivot or size
// keeps the anchored position of this element and of every element below it.
//
// Put on the object before its children's RectTransforms; an element without a RectTransform
// parent is laid out in a zero-size rectangle at its parent's origin.
class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);

    // Edges relative to the anchors: offsetMin is the lower-left corner's distance from the
    // lower-left anchor, offsetMax the upper-right's from the upper-right anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The element's rectangle in its own local space, relative to the pivot.
    Rect rect() const;
    // The rectangle of the parent element (the layout space), in the parent's local space.
    Rect ParentRect() const;
    // Whether a world point lies on the element's rectangle (edges included).
    bool ContainsWorldPoint(Vector2 worldPoint) const;
    // The nearest RectTransform on a parent object, or nullptr.
    RectTransform* ParentRectTransform() const;

    // For the owning canvas only: sets this root's size without the anchors' span.
    void SetCanvasSize(Vector2 size);

private:
    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 Size(const Rect& parent) const;
    // Applies `change`, keeping this element's and its descendants' anchored positions.
    template <class Change> void KeepingAnchoredPositions(Change change);

    Vector2 anchorMin_ { 0.5f, 0.5f };
    Vector2 anchorMax_ { 0.5f, 0.5f };
    Vector2 pivot_ { 0.5f, 0.5f };
    Vector2 sizeDelta_ { 100.f, 100.f };
    bool canvasRoot_ = false;
    Vector2 canvasSize_;
};

} // namespace Engine::UI
