#pragma once

#include "engine/anim/IAnimationEventReceiver.hpp"
#include "engine/scene/Component.hpp"
#include "pieces/effects/AirPlaneAction.hpp"

#include <functional>
#include <string>

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

// Two airplanes: the eight squares around the square the moved airplane landed on are pushed and
// struck, the ring of sixteen beyond them pushed, and three child planes leave from there, each
// striking a square of its choice. It ends twice, after the blast and after the last plane; the
// board is held until both.
class AirPlane_AirPlaneAction final : public AirPlaneAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    // `self` is the moved airplane, `other` its partner; the incoming request is not used.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;

    // The three planes of the "AirplaneChild3" effect from `source`, each with a request of its own
    // (the grass of `request`); `onEndEvent` runs once, when the last has ended, or, should a plane
    // never end, a bounded time after the launch (logged). A plane whose start event has not come
    // a short while after the launch is started anyway (logged).
    void GeneraterAirplaneChild3Prop(
        Square* source, const std::shared_ptr<EliminateInfo>& request, std::function<void()> onEndEvent);

    // Seconds after the launch: planes not yet started are started; the pair stops waiting.
    static constexpr float kStartEventBound = 2.f;
    static constexpr float kEndBound = 20.f;
};

// On the "AirplaneChild3" effect: its animation's events "StartRotateByAnmiationEvent" name the
// child plane to start (stringParameter "first", "second" or "third"); they go to `startPlane`.
class AirplaneChild3AnimationEvent final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    // Registers "AirplaneChild3AnimationEvent" for templates (no fields), once.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

    std::function<void(const std::string&)> startPlane;
};

} // namespace MatchCore
