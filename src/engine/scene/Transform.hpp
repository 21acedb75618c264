#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Affine2.hpp"

#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// Place of a scene object in the hierarchy and in the plane. Every object has exactly one,
// owned by the object. The local placement maps a point p of this object's space into the
// parent's space as position + R(rotation) * (scale * p), R turning about z; z only scales and
// offsets. Rotations are degrees counter-clockwise about z and are never wrapped.
//
// World rotation is the sum of the local rotations up the chain (parents' scale does not enter);
// lossy scale is the product of the local scales, exact as long as no rotated parent has an
// unequal x and y scale. Positions and points are exact through any chain.
class Transform final {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // --- hierarchy
    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a scene root) as its last child. With
    // `worldPositionStays` the world position, rotation and lossy scale are kept; otherwise the
    // local values are. Making an object its own ancestor is refused and logged. Active state
    // hooks (OnEnable / OnDisable / Awake) follow at once when activeInHierarchy changes.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, nullptr when out of range.
    Transform* GetChild(int index) const;
    // The descendant at `path` ("a", "a/b/c"; each step a direct child by exact name, first in
    // sibling order), inactive ones included; nullptr when any step is missing. An empty path
    // or an empty step finds nothing.
    Transform* Find(std::string_view path) const;
    // True when `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& ancestor) const;

    // Index among the parent's children (or among the scene roots); drawing and search order.
    int GetSiblingIndex() const;
    // Moves to `index` among the siblings, clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- local placement (relative to the parent)
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position)
    {
        localPosition_ = position;
        MarkWorldDirty();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees)
    {
        localRotation_ = degrees;
        MarkWorldDirty();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale)
    {
        localScale_ = scale;
        MarkWorldDirty();
    }

    // --- world placement
    Vector3 position() const;
    void SetPosition(Vector3 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vector3 lossyScale() const;
    // Sets the local scale so that lossyScale() gives `scale`; an axis on which a parent's
    // scale is 0 keeps its local value.
    void SetLossyScale(Vector3 scale);

    // A point of this object's space in world space, and back. A zero scale axis maps back to 0.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    // The plane map from this object's space to the world (x and y; what drawing needs), in
    // floats: the parent's map times the local one. Kept from call to call until a placement up
    // the chain changes.
    const Affine2& localToWorldMatrix() const;

private:
    friend class GameObject;
    friend class SceneGraph;
    explicit Transform(GameObject& owner)
        : owner_(owner)
    {
    }

    std::vector<Transform*>& Siblings() const;
    // Forgets the kept world map of this transform and every descendant. A transform whose map
    // is forgotten has all its descendants' forgotten too, so the walk stops there.
    void MarkWorldDirty();
    Vector3 ToParent(Vector3 point) const;
    Vector3 FromParent(Vector3 point) const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_ {};
    float localRotation_ = 0.f;
    Vector3 localScale_ { 1.f, 1.f, 1.f };
    mutable Affine2 localToWorld_;
    mutable bool worldDirty_ = true;
};

} // namespace Engine
