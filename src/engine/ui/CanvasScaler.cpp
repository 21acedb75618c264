#include "engine/ui/CanvasScaler.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

#include <cmath>

namespace Engine::UI {

void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    mode_ = mode;
    Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    reference_ = resolution;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    match_ = Mathf::Clamp01(match);
    Changed();
}

void CanvasScaler::SetScaleFactor(float scale)
{
    constantScale_ = scale;
    Changed();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const
{
    if (mode_ == ScaleMode::ConstantPixelSize)
        return constantScale_ > 0.f ? constantScale_ : 1.f;
    if (screenSize.x <= 0.f || screenSize.y <= 0.f || reference_.x <= 0.f || reference_.y <= 0.f)
        return 1.f;
    float logWidth = std::log2(screenSize.x / reference_.x);
    float logHeight = std::log2(screenSize.y / reference_.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void CanvasScaler::Changed()
{
    if (auto* canvas = gameObject().GetComponent<Canvas>())
        canvas->Refresh();
}

} // namespace Engine::UI
