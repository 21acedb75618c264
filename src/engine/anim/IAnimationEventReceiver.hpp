#pragma once

#include "engine/anim/AnimationClip.hpp"

namespace Engine {

class GameObject;

// Implemented by components that take the animation events of animators and legacy
// animations on their own object. Called on the main thread while the animation advances.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Hands `event` to every live receiver on `object`, in component order.
void SendAnimationEvent(GameObject& object, const AnimationEvent& event);

} // namespace Engine
