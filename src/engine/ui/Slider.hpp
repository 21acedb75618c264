#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

#include <string>

namespace Engine::UI {

class RectTransform;

// A value between minValue and maxValue shown by a fill rectangle (stretched from the start
// edge to the value) and a handle (placed at the value), both laid out in their parents. A
// primary press or drag on the slider while interactable sets the value from the pointer.
class Slider final : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); onValueChanged runs only when the value changes
    // and `notify` is set.
    void SetValue(float value, bool notify = true);
    // 0..1 between min and max (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* fillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rect);

    // For templates: the two parts as paths below this object, looked up when the slider wakes.
    void SetPartPaths(std::string fillRect, std::string handleRect);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);
    float Clamped(float value) const;

    float min_ = 0.f;
    float max_ = 1.f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.f;
    ComponentRef<RectTransform> fill_;
    ComponentRef<RectTransform> handle_;
    std::string fillPath_;
    std::string handlePath_;
    UIEvent<float> onValueChanged_;
};

} // namespace Engine::UI
