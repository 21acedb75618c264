#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine::UI {

// Sets the scale of the root canvas on its object: canvas pixels per screen pixel.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    // ScaleWithScreenSize: the screen size the layout was made for.
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);
    // ScaleWithScreenSize: 0 follows the width ratio, 1 the height ratio, between them the
    // ratios blend logarithmically.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // ConstantPixelSize: the scale itself.
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float scale);

    // The canvas scale for a screen of `screenSize` pixels; 1 for a degenerate size.
    float ScaleFor(Vector2 screenSize) const;

private:
    void Changed();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_ { 1080.f, 1920.f };
    float match_ = 0.f;
    float constantScale_ = 1.f;
};

} // namespace Engine::UI
