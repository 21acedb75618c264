#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class ComponentFactory;
}

namespace MatchCore {

// The moving part of a child plane: circles its object around a centre, a fixed angle per physics
// step, turning it along its path. Its plane (AirPlaneChildProp) steps it; it never steps itself.
class AirplaneChildPropMrotate final : public Engine::Component {
public:
    // Sets the circle: `centerPos` (scene units), `roatateAngle` (degrees per physics step,
    // positive clockwise on screen) and whether the object turns along its path. The radius is the
    // object's distance from the centre now. Not circling until StartRotate.
    void Init(Engine::Vector3 centerPos, float roatateAngle, bool controlSelfDir);
    // Circling starts `delay` game seconds from now (at once for 0 or less); an Init or a stop in
    // between cancels it.
    void StartRotate(float delay);
    void StopRotate();
    // One physics step of circling (nothing while not circling).
    void PhysicsStepUpdate();

    // Registers "AirplaneChildPropMrotate" for templates.
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

    float MaxRadius = 10.f;
    float roatateAngle = 6.f;
    bool isStart = false;
    bool controlSelfDir = false;
    Engine::Vector3 centerPos;
    float currentRadius = 0.f;
    // Scene units per second of the last circling step; 0 until the first.
    float absoluteSpeed = 0.f;

private:
    int generation_ = 0;
};

// The direction of an object's up axis, and the rotation (degrees, anticlockwise) that points it.
Engine::Vector2 UpAxisOf(float rotation);
float RotationOfUpAxis(Engine::Vector2 up);

} // namespace MatchCore
