#pragma once

#include "engine/scene/Component.hpp"

namespace Engine::UI {

// Stacks the active child elements of its object from top to bottom, in sibling order, inside
// its rectangle less the padding, `spacing` apart. Each child keeps its height; its width is the
// inner width when childControlWidth is set, else its own. The stack and each child are aligned
// by childAlignment. Lays out when it becomes live, after each change here, on LayoutNow and at
// every LateUpdate (children may change size or come and go during the frame).
class VerticalLayoutGroup final : public Component {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    struct Padding {
        float left = 0.f;
        float right = 0.f;
        float top = 0.f;
        float bottom = 0.f;
    };

    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& padding);
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    Alignment childAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment);
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value);

    void LayoutNow();

protected:
    void OnEnable() override { LayoutNow(); }
    void LateUpdate() override { LayoutNow(); }

private:
    Padding padding_;
    float spacing_ = 0.f;
    Alignment alignment_ = Alignment::UpperLeft;
    bool controlWidth_ = true;
};

} // namespace Engine::UI
