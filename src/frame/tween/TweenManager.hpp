#pragma once

#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/PathTweener.hpp"
#include "engine/tween/Tweener.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Transform;
namespace UI {
class Image;
class RectTransform;
class Slider;
class Text;
}
}

// Starts tweens on the engine's TweenEngine; each call returns at once and the tween runs on the
// engine's scaled clock. Every tween is linked to its object (it ends quietly once the object is
// gone) and targeted at what it animates: the transform's object, or the widget or renderer.
// Durations and delays are seconds; callbacks may be empty; a completion callback runs once.
// Tweens that name no ease use the engine's default one. Main thread only.
class TweenManager final {
public:
    TweenManager() = delete;
    using Callback = std::function<void()>;

    // World position to `target` after `delay`; `onPlay` when it starts moving.
    static void Move(Engine::Transform& transform, Engine::Vector3 target, float duration, float delay = 0.f,
        Callback onPlay = {}, Callback onComplete = {}, Callback onUpdate = {},
        std::optional<Engine::Ease> ease = std::nullopt);
    static void LocalMove(
        Engine::Transform& transform, Engine::Vector3 target, float duration, Callback onComplete = {});
    // Local y to its value now plus `added`, after `delay`.
    static void DOLocalMoveY_Add(Engine::UI::RectTransform& rect, float added, float duration,
        float delay = 0.f, Callback onComplete = {});
    static void ScaleTo(Engine::Transform& transform, Engine::Vector3 scale, float duration,
        float delay = 0.f, Callback onComplete = {});
    // To `scale` and back, 2 × shakeCount runs of `duration` each, ending where it started.
    static void ShakeScale(Engine::Transform& transform, Engine::Vector3 scale, int shakeCount,
        float duration, Callback callback = {});
    // Local scale set to 0 at once, then grown to 1.
    static void WindowOnShowAnimation(Engine::Transform& transform, Callback callback, float duration);
    static void WindowOnHideAnimation(Engine::Transform& transform, Callback callback, float duration);

    // Types `content` into the widget, one character (UTF-8 code point) every `speed` seconds.
    static std::shared_ptr<Engine::Tweener<float>> DoText(
        Engine::UI::Text& text, std::string content, float speed, Callback onComplete = {});
    // Ends the widget's tweens where they are, without callbacks.
    static void KillTween(Engine::UI::Text& text);
    // Jumps the widget's tweens to their ends, running their callbacks.
    static void QuickCompleteTween(Engine::UI::Text& text);
    // Jumps the renderer's tweens to their ends without running their callbacks.
    static void QuickCompleteTween(Engine::SpriteRenderer& renderer);

    static void SliderTween(Engine::UI::Slider& slider, float value, float duration, Callback onUpdate = {},
        Callback onComplete = {});
    static void DORectDeltaSize(Engine::UI::RectTransform& rect, Engine::Vector2 size, float duration,
        Callback onComplete = {}, Callback onUpdate = {});
    // Alpha to 0 after `delay`.
    static void DOImageFadeOut(
        Engine::UI::Image& image, float duration, float delay = 0.f, Callback onComplete = {});
    static std::shared_ptr<Engine::Tweener<Engine::Color>> DOSpriteRendererFadeIn(
        Engine::SpriteRenderer& renderer, float duration, Callback onComplete = {});
    static std::shared_ptr<Engine::Tweener<Engine::Color>> DOSpriteRendererFadeOut(
        Engine::SpriteRenderer& renderer, float duration, Callback onComplete = {});

    // The world position along the way points after `delay`, with as many pieces per segment as
    // there are way points. Always eased in-out quartic: `ease` is not used.
    static void DoPathTween(Engine::Transform& transform, std::vector<Engine::Vector3> wayPoints,
        float duration, float delay, Engine::PathType pathType, Engine::Ease ease, Callback onComplete = {},
        Callback onStart = {}, Callback onUpdate = {}, std::function<void(int)> onWayPointChange = {});

    // Calls `onComplete` after `delay` seconds of tween time (an empty tween).
    static void Delay(float delay, Callback onComplete);
};
