/*
 * Keeps the scene tree's parent links and sibling lists in step and derives world placement from
 * local values. World getters walk the parent chain; world setters convert their argument into the
 * parent's space and store a local value. The one cached world result is the drawing matrix: local
 * setters and reparenting mark it stale down the subtree, and the next read rebuilds it from the
 * parent's.
 */
#include "engine/scene/Transform.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
struct Turn {
    double cos;
    double sin;
};
Turn TurnOf(float degrees)
{
    // Most objects are not turned; cos 0 and sin 0 are exactly 1 and 0.
    if (degrees == 0.f)
        return { 1.0, 0.0 };
    double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    return { std::cos(radians), std::sin(radians) };
}
// A flattened axis has no inverse; 0 keeps infinities and NaN out of the way back through it.
double Inverse(double scale)
{
    return scale == 0.0 ? 0.0 : 1.0 / scale;
}
} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_)
        return;
    // IsChildOf counts the transform itself, so this one test refuses both self-parenting and a
    // cycle, on which the upward walks here would never end.
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("Transform.SetParent: \"" + owner_.name() + "\" cannot go under \""
            + parent->owner_.name() + "\", which is itself or one of its descendants");
        return;
    }
    // Read before the links change, since these getters walk the current chain and would otherwise
    // answer for the new parent.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Siblings follows parent_, so the old list is fetched before parent_ changes and the new one
    // after it. The erase relies on this transform being in the list that parent_ selects.
    auto& from = Siblings();
    from.erase(std::find(from.begin(), from.end(), this));
    parent_ = parent;
    Siblings().push_back(this);
    MarkWorldDirty();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        SetLossyScale(worldScale);
    }
    // Comes last because hooks may run here and must find the links and placement settled.
    owner_.scene().RefreshActive(owner_);
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// For "a/b" the first pass matches "a" and cuts the path to "b", which has no slash and so ends
// the walk. The first "a" is final: a later sibling of that name is not tried when "b" is missing
// under it.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.empty())
            return nullptr;
        auto it = std::find_if(at->children_.begin(), at->children_.end(),
            [&](const Transform* c) { return c->owner_.name() == step; });
        if (it == at->children_.end())
            return nullptr;
        if (slash == std::string_view::npos)
            return *it;
        at = *it;
        path.remove_prefix(slash + 1);
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

std::vector<Transform*>& Transform::Siblings() const
{
    return parent_ ? parent_->children_ : owner_.scene().roots_;
}

int Transform::GetSiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    siblings.erase(siblings.begin() + GetSiblingIndex());
    // The upper bound is the size after removal: among three siblings 2 is the last place, and the
    // 3 that SetAsLastSibling passes is clamped to it.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Scales, then turns, then offsets. With position (10, 0), rotation 90 and scale (2, 1), point (1,
// 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 Transform::ToParent(Vector3 p) const
{
    const Turn turn = TurnOf(localRotation_);
    const double x = static_cast<double>(p.x) * localScale_.x;
    const double y = static_cast<double>(p.y) * localScale_.y;
    return { static_cast<float>(localPosition_.x + turn.cos * x - turn.sin * y),
        static_cast<float>(localPosition_.y + turn.sin * x + turn.cos * y),
        static_cast<float>(localPosition_.z + static_cast<double>(p.z) * localScale_.z) };
}

// Undoes ToParent in reverse order: (10, 2) from its example gives (0, 2), then (2, 0), then (1,
// 0).
Vector3 Transform::FromParent(Vector3 p) const
{
    const Turn turn = TurnOf(localRotation_);
    const double dx = static_cast<double>(p.x) - localPosition_.x;
    const double dy = static_cast<double>(p.y) - localPosition_.y;
    return { static_cast<float>((turn.cos * dx + turn.sin * dy) * Inverse(localScale_.x)),
        static_cast<float>((-turn.sin * dx + turn.cos * dy) * Inverse(localScale_.y)),
        static_cast<float>((static_cast<double>(p.z) - localPosition_.z) * Inverse(localScale_.z)) };
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    for (const Transform* t = this; t; t = t->parent_)
        point = t->ToParent(point);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // From the root down, without a list: moves call this every physics step.
    return FromParent(parent_ ? parent_->InverseTransformPoint(point) : point);
}

// The local position is already in the parent's space, so the walk starts at the parent.
Vector3 Transform::position() const
{
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float Transform::rotation() const
{
    double sum = 0.0;
    for (const Transform* t = this; t; t = t->parent_)
        sum += t->localRotation_;
    return static_cast<float>(sum);
}

// Under a parent whose world rotation is 30, asking for 90 stores 60.
void Transform::SetRotation(float degrees)
{
    SetLocalRotation(
        parent_ ? static_cast<float>(static_cast<double>(degrees) - parent_->rotation()) : degrees);
}

Vector3 Transform::lossyScale() const
{
    double x = 1.0, y = 1.0, z = 1.0;
    for (const Transform* t = this; t; t = t->parent_) {
        x *= t->localScale_.x;
        y *= t->localScale_.y;
        z *= t->localScale_.z;
    }
    return { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
}

void Transform::SetLossyScale(Vector3 scale)
{
    if (!parent_) {
        SetLocalScale(scale);
        return;
    }
    const Vector3 above = parent_->lossyScale();
    // Under a parent axis of 2, a wanted 3 stores 1.5.
    auto axis = [](float wanted, float parentAxis, float current) {
        return parentAxis == 0.f ? current : static_cast<float>(static_cast<double>(wanted) / parentAxis);
    };
    SetLocalScale({ axis(scale.x, above.x, localScale_.x), axis(scale.y, above.y, localScale_.y),
        axis(scale.z, above.z, localScale_.z) });
}

void Transform::MarkWorldDirty()
{
    if (worldDirty_)
        return;
    worldDirty_ = true;
    for (Transform* child : children_)
        child->MarkWorldDirty();
}

const Affine2& Transform::localToWorldMatrix() const
{
    if (worldDirty_) {
        const Affine2 local = Affine2::TRS(
            { localPosition_.x, localPosition_.y }, localRotation_, { localScale_.x, localScale_.y });
        // The recursion refreshes stale ancestors first, so a clean transform has a clean chain
        // above it; that lets MarkWorldDirty stop at the first stale node.
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

} // namespace Engine
