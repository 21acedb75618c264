#include "engine/ui/RectTransform.hpp"

#include "engine/scene/GameObject.hpp"

#include <vector>

namespace Engine::UI {
namespace {

Vector2 Mul(Vector2 a, Vector2 b)
{
    return { a.x * b.x, a.y * b.y };
}

void CollectElements(RectTransform& element, std::vector<RectTransform*>& out)
{
    out.push_back(&element);
    Transform& t = element.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)->gameObject().GetComponent<RectTransform>())
            CollectElements(*child, out);
}

} // namespace

template <class Change> void RectTransform::KeepingAnchoredPositions(Change change)
{
    std::vector<RectTransform*> elements;
    CollectElements(*this, elements);
    std::vector<Vector2> kept;
    kept.reserve(elements.size());
    for (RectTransform* e : elements)
        kept.push_back(e->anchoredPosition());
    change();
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i]->SetAnchoredPosition(kept[i]);
}

RectTransform* RectTransform::ParentRectTransform() const
{
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const
{
    RectTransform* parent = ParentRectTransform();
    return parent ? parent->rect() : Rect {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const
{
    Vector2 size { parent.width, parent.height };
    return Vector2 { parent.x, parent.y } + Mul(size, anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
}

Vector2 RectTransform::Size(const Rect& parent) const
{
    return Mul(Vector2 { parent.width, parent.height }, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const
{
    Vector2 size = canvasRoot_ ? canvasSize_ : Size(ParentRect());
    return { -pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y };
}

Vector2 RectTransform::anchoredPosition() const
{
    if (canvasRoot_)
        return {};
    return transform().localPosition().XY() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (canvasRoot_)
        return;
    Vector3 local = transform().localPosition();
    Vector2 p = AnchorReference(ParentRect()) + value;
    transform().SetLocalPosition({ p.x, p.y, local.z });
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    KeepingAnchoredPositions([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    KeepingAnchoredPositions([&] { anchorMax_ = value; });
}

void RectTransform::SetPivot(Vector2 value)
{
    KeepingAnchoredPositions([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    KeepingAnchoredPositions([&] { sizeDelta_ = value; });
}

void RectTransform::SetCanvasSize(Vector2 size)
{
    KeepingAnchoredPositions([&] {
        canvasRoot_ = true;
        canvasSize_ = size;
    });
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Mul(sizeDelta_, Vector2 { 1.f, 1.f } - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    Vector2 shift = value - offsetMin();
    Vector2 position = anchoredPosition() + Mul(shift, Vector2 { 1.f, 1.f } - pivot_);
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 shift = value - offsetMax();
    Vector2 position = anchoredPosition() + Mul(shift, pivot_);
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(position);
}

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint) const
{
    return rect().Contains(transform().InverseTransformPoint(worldPoint).XY());
}

} // namespace Engine::UI
