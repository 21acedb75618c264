#include "engine/ui/Slider.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace Engine::UI {
namespace {

bool Reversed(Slider::Direction d)
{
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int Axis(Slider::Direction d)
{
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}

} // namespace

void Slider::SetPartPaths(std::string fillRect, std::string handleRect)
{
    fillPath_ = std::move(fillRect);
    handlePath_ = std::move(handleRect);
}

void Slider::Awake()
{
    Selectable::Awake();
    auto find = [this](const std::string& path) -> RectTransform* {
        Transform* found = path.empty() ? nullptr : transform().Find(path);
        return found ? found->gameObject().GetComponent<RectTransform>() : nullptr;
    };
    if (RectTransform* fill = find(fillPath_))
        fill_ = fill;
    if (RectTransform* handle = find(handlePath_))
        handle_ = handle;
    UpdateVisuals();
}

void Slider::SetMinValue(float value)
{
    min_ = value;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    max_ = value;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    wholeNumbers_ = value;
    SetValue(value_);
}

void Slider::SetDirection(Direction direction)
{
    direction_ = direction;
    UpdateVisuals();
}

float Slider::Clamped(float value) const
{
    float v = Mathf::Clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float value, bool notify)
{
    float v = Clamped(value);
    if (v == value_)
        return;
    value_ = v;
    UpdateVisuals();
    if (notify)
        onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const
{
    return max_ == min_ ? 0.f : Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(value)));
}

void Slider::SetFillRect(RectTransform* rect)
{
    fill_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    float n = normalizedValue();
    int axis = Axis(direction_);
    bool reversed = Reversed(direction_);
    if (RectTransform* fill = fill_.Get()) {
        Vector2 lo { 0.f, 0.f };
        Vector2 hi { 1.f, 1.f };
        (axis == 0 ? (reversed ? lo.x : hi.x) : (reversed ? lo.y : hi.y)) = reversed ? 1.f - n : n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 lo { 0.f, 0.f };
        Vector2 hi { 1.f, 1.f };
        float at = reversed ? 1.f - n : n;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data)
{
    if (data.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    // The track is the parent of the handle, else of the fill, else the slider itself.
    RectTransform* track = nullptr;
    for (RectTransform* part : { handle_.Get(), fill_.Get() })
        if (!track && part)
            track = part->ParentRectTransform();
    if (!track)
        track = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = Canvas::FindFor(transform());
    Vector2 world;
    if (!track || !canvas || !canvas->ScreenToWorldPoint(data.position, world))
        return;
    Vector2 local = track->transform().InverseTransformPoint(world).XY();
    Rect r = track->rect();
    float t = Axis(direction_) == 0 ? (r.width > 0.f ? (local.x - r.x) / r.width : 0.f)
                                    : (r.height > 0.f ? (local.y - r.y) / r.height : 0.f);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed(direction_) ? 1.f - t : t);
}

} // namespace Engine::UI
