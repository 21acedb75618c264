#pragma once

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class ComponentFactory;
}

// Camera shake: turns "stress" into a decaying noise offset of its object's local position and
// rotation. Other movement of the object between frames stays in effect, and the object is back
// at its rest pose once the fade curve reaches 0. Scene objects turn only about z, so the x and
// y parts of the rotation offset are kept but move nothing.
class StressReceiver final : public Engine::Component {
public:
    float _trauma = 0.f; // 0..1
    float _duration = 0.f; // seconds
    Engine::Vector3 _lastPosition; // the position offset applied last
    Engine::Vector3 _lastRotation; // the rotation offset applied last, Euler degrees
    float TraumaExponent = 1.f; // kept from InduceStress; the shake does not use it
    Engine::Vector3 MaximumAngularShake { 5.f, 5.f, 5.f }; // degrees
    Engine::Vector3 MaximumTranslationShake { 0.75f, 0.75f, 0.75f }; // scene units
    Engine::AnimationCurve FadeCurve; // strength over 0..1 of the duration
    float _timer = 0.f; // seconds

    // Starts a shake of `stress` (clamped to 0..1) for `duration` game seconds, replacing a
    // running one; `fade` is stored as TraumaExponent.
    void InduceStress(float stress, float fade, float duration);

    // Registers "StressReceiver" for templates: the public fields by name.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    // Each frame: applies this frame's offset (see the class comment).
    void Update() override;
};
