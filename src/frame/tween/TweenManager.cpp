#include "frame/tween/TweenManager.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>
#include <cstdint>

using Engine::TweenEngine;

namespace {

// The tween target of one component. The top bit keeps it apart from the object targets of
// Engine::TweenTargetOf, which hold a small id in the upper half.
Engine::TweenTarget TargetOf(const Engine::Component& component)
{
    return (Engine::TweenTarget { 1 } << 63) | reinterpret_cast<std::uintptr_t>(&component);
}

// A tween of one property of a component, reached through its checked handle.
template <class T, class C, class Get, class Set>
std::shared_ptr<Engine::Tweener<T>> ComponentTween(C& component, Get get, Set set, T end, float duration)
{
    const Engine::ComponentRef<C> ref(&component);
    auto tween = TweenEngine::Instance().To<T>(
        [ref, get]() -> T {
            C* c = ref.Get();
            return c ? get(*c) : T {};
        },
        [ref, set](T value) {
            if (C* c = ref.Get())
                set(*c, value);
        },
        end, duration);
    tween->SetLink(ref.object()).SetTarget(TargetOf(component));
    return tween;
}

template <class C> std::shared_ptr<Engine::Tweener<float>> AlphaTo(C& component, float alpha, float duration)
{
    return ComponentTween<float>(
        component, [](C& c) { return c.color().a; },
        [](C& c, float a) {
            Engine::Color color = c.color();
            color.a = a;
            c.SetColor(color);
        },
        alpha, duration);
}

std::shared_ptr<Engine::Tweener<Engine::Color>> SpriteAlphaTo(
    Engine::SpriteRenderer& renderer, float alpha, float duration, TweenManager::Callback onComplete)
{
    Engine::Color end = renderer.color();
    end.a = alpha;
    auto tween = ComponentTween<Engine::Color>(
        renderer, [](Engine::SpriteRenderer& r) { return r.color(); },
        [](Engine::SpriteRenderer& r, Engine::Color c) { r.SetColor(c); }, end, duration);
    tween->OnComplete(std::move(onComplete));
    return tween;
}

std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

// The first `count` code points of `text`.
std::string Prefix(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return text.substr(0, at);
}

} // namespace

void TweenManager::Move(Engine::Transform& transform, Engine::Vector3 target, float duration, float delay,
    Callback onPlay, Callback onComplete, Callback onUpdate, std::optional<Engine::Ease> ease)
{
    auto tween = Engine::DOMove(transform, target, duration);
    tween->SetDelay(delay)
        .OnStart(std::move(onPlay))
        .OnComplete(std::move(onComplete))
        .OnUpdate(std::move(onUpdate));
    if (ease)
        tween->SetEase(*ease);
}

void TweenManager::LocalMove(
    Engine::Transform& transform, Engine::Vector3 target, float duration, Callback onComplete)
{
    Engine::DOLocalMove(transform, target, duration)->OnComplete(std::move(onComplete));
}

void TweenManager::DOLocalMoveY_Add(
    Engine::UI::RectTransform& rect, float added, float duration, float delay, Callback onComplete)
{
    const float end = rect.transform().localPosition().y + added;
    ComponentTween<float>(
        rect, [](Engine::UI::RectTransform& r) { return r.transform().localPosition().y; },
        [](Engine::UI::RectTransform& r, float y) {
            Engine::Vector3 p = r.transform().localPosition();
            p.y = y;
            r.transform().SetLocalPosition(p);
        },
        end, duration)
        ->SetDelay(delay)
        .OnComplete(std::move(onComplete));
}

void TweenManager::ScaleTo(
    Engine::Transform& transform, Engine::Vector3 scale, float duration, float delay, Callback onComplete)
{
    Engine::DOScale(transform, scale, duration)->SetDelay(delay).OnComplete(std::move(onComplete));
}

void TweenManager::ShakeScale(
    Engine::Transform& transform, Engine::Vector3 scale, int shakeCount, float duration, Callback callback)
{
    Engine::DOScale(transform, scale, duration)
        ->SetLoops(2 * shakeCount, Engine::LoopType::Yoyo)
        .OnComplete(std::move(callback));
}

void TweenManager::WindowOnShowAnimation(Engine::Transform& transform, Callback callback, float duration)
{
    transform.SetLocalScale({ 0.f, 0.f, 0.f });
    Engine::DOScale(transform, { 1.f, 1.f, 1.f }, duration)->OnComplete(std::move(callback));
}

void TweenManager::WindowOnHideAnimation(Engine::Transform& transform, Callback callback, float duration)
{
    Engine::DOScale(transform, { 0.f, 0.f, 0.f }, duration)->OnComplete(std::move(callback));
}

std::shared_ptr<Engine::Tweener<float>> TweenManager::DoText(
    Engine::UI::Text& text, std::string content, float speed, Callback onComplete)
{
    const std::size_t length = CodePoints(content);
    auto tween = ComponentTween<float>(
        text, [](Engine::UI::Text&) { return 0.f; },
        [content = std::move(content), length](Engine::UI::Text& t, float progress) {
            const auto shown = static_cast<std::size_t>(std::lround(progress * static_cast<float>(length)));
            t.SetText(Prefix(content, shown));
        },
        1.f, static_cast<float>(length) * speed);
    tween->OnComplete(std::move(onComplete));
    return tween;
}

void TweenManager::KillTween(Engine::UI::Text& text)
{
    TweenEngine::Instance().Kill(TargetOf(text));
}

void TweenManager::QuickCompleteTween(Engine::UI::Text& text)
{
    TweenEngine::Instance().Complete(TargetOf(text), true);
}

void TweenManager::QuickCompleteTween(Engine::SpriteRenderer& renderer)
{
    TweenEngine::Instance().Complete(TargetOf(renderer), false);
}

void TweenManager::SliderTween(
    Engine::UI::Slider& slider, float value, float duration, Callback onUpdate, Callback onComplete)
{
    ComponentTween<float>(
        slider, [](Engine::UI::Slider& s) { return s.value(); },
        [](Engine::UI::Slider& s, float v) { s.SetValue(v); }, value, duration)
        ->OnUpdate(std::move(onUpdate))
        .OnComplete(std::move(onComplete));
}

void TweenManager::DORectDeltaSize(Engine::UI::RectTransform& rect, Engine::Vector2 size, float duration,
    Callback onComplete, Callback onUpdate)
{
    ComponentTween<Engine::Vector2>(
        rect, [](Engine::UI::RectTransform& r) { return r.sizeDelta(); },
        [](Engine::UI::RectTransform& r, Engine::Vector2 v) { r.SetSizeDelta(v); }, size, duration)
        ->OnComplete(std::move(onComplete))
        .OnUpdate(std::move(onUpdate));
}

void TweenManager::DOImageFadeOut(Engine::UI::Image& image, float duration, float delay, Callback onComplete)
{
    AlphaTo(image, 0.f, duration)->SetDelay(delay).OnComplete(std::move(onComplete));
}

std::shared_ptr<Engine::Tweener<Engine::Color>> TweenManager::DOSpriteRendererFadeIn(
    Engine::SpriteRenderer& renderer, float duration, Callback onComplete)
{
    return SpriteAlphaTo(renderer, 1.f, duration, std::move(onComplete));
}

std::shared_ptr<Engine::Tweener<Engine::Color>> TweenManager::DOSpriteRendererFadeOut(
    Engine::SpriteRenderer& renderer, float duration, Callback onComplete)
{
    return SpriteAlphaTo(renderer, 0.f, duration, std::move(onComplete));
}

void TweenManager::DoPathTween(Engine::Transform& transform, std::vector<Engine::Vector3> wayPoints,
    float duration, float delay, Engine::PathType pathType, Engine::Ease /*ease*/, Callback onComplete,
    Callback onStart, Callback onUpdate, std::function<void(int)> onWayPointChange)
{
    Engine::GameObject& object = transform.gameObject();
    const Engine::ObjectRef ref(&object);
    const int pieces = static_cast<int>(wayPoints.size());
    auto tween = TweenEngine::Instance().Path(
        [ref] { return ref.Get() ? ref.Get()->transform().position() : Engine::Vector3 {}; },
        [ref](Engine::Vector3 p) {
            if (Engine::GameObject* o = ref.Get())
                o->transform().SetPosition(p);
        },
        std::move(wayPoints), duration, pathType, pieces);
    tween->OnWaypointChange(std::move(onWayPointChange));
    tween->SetLink(ref)
        .SetTarget(Engine::TweenTargetOf(object))
        .SetDelay(delay)
        .SetEase(Engine::Ease::InOutQuart)
        .OnComplete(std::move(onComplete))
        .OnStart(std::move(onStart))
        .OnUpdate(std::move(onUpdate));
}

void TweenManager::Delay(float delay, Callback onComplete)
{
    TweenEngine::Instance().Float(0.f, 1.f, delay, {})->OnComplete(std::move(onComplete));
}
