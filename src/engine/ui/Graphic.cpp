#include "engine/ui/Graphic.hpp"

#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cassert>

namespace Engine::UI {

void Graphic::Awake()
{
    if (!gameObject().GetComponent<RectTransform>())
        gameObject().AddComponent<RectTransform>();
}

Color Graphic::DrawColor() const
{
    return { color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a };
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale)
{
    if (duration <= 0.f) {
        tint_ = fadeTo_ = target;
        fadeDuration_ = 0.f;
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.f;
    fadeRealTime_ = ignoreTimeScale;
}

void Graphic::Update()
{
    if (fadeDuration_ <= 0.f)
        return;
    const Time& time = Time::Instance();
    fadeElapsed_ += fadeRealTime_ ? time.UnscaledDeltaTime() : time.DeltaTime();
    float t = fadeElapsed_ / fadeDuration_;
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, Mathf::Clamp01(t));
    if (t >= 1.f)
        fadeDuration_ = 0.f;
}

Canvas* Graphic::canvas() const
{
    return Canvas::FindFor(transform());
}

RectTransform& Graphic::rectTransform() const
{
    auto* rect = gameObject().GetComponent<RectTransform>();
    assert(rect && "a graphic's object has a RectTransform from its Awake on");
    return *rect;
}

bool Graphic::Raycast(Vector2 worldPoint) const
{
    return rectTransform().ContainsWorldPoint(worldPoint);
}

} // namespace Engine::UI
