/*
 * Carries a plane around a circle, one turn per physics step, and can keep its nose along the
 * path. Init fixes the circle, StartRotate releases the plane at once or after a delay, and the
 * owner then has to call PhysicsStepUpdate for each step until StopRotate. A generation counter,
 * raised by all three control calls, makes a delayed start that is out of date do nothing.
 */
#include "pieces/effects/AirplaneChildPropMrotate.hpp"

#include "board/data/GameTime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <cmath>
#include <numbers>

namespace MatchCore {
namespace {

constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;

// Turning { 0, 1 } by 90 gives { -1, 0 }.
Engine::Vector2 Turn(Engine::Vector2 v, float anticlockwiseDegrees)
{
    const float radians = anticlockwiseDegrees / kDegrees;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return { c * v.x - s * v.y, s * v.x + c * v.y };
}

} // namespace

Engine::Vector2 UpAxisOf(float rotation)
{
    return Turn({ 0.f, 1.f }, rotation);
}

// The inverse of UpAxisOf, within -180 to 180: { -1, 0 } gives 90 again.
float RotationOfUpAxis(Engine::Vector2 up)
{
    return std::atan2(-up.x, up.y) * kDegrees;
}

void AirplaneChildPropMrotate::Init(Engine::Vector3 center, float angle, bool selfDir)
{
    ++generation_;
    centerPos = center;
    roatateAngle = angle;
    controlSelfDir = selfDir;
    const Engine::Vector3 at = transform().position();
    // The radius is the plane's present distance from the centre, ignoring depth, so the plane
    // must be in position before Init.
    MaxRadius = std::hypot(at.x - center.x, at.y - center.y);
    currentRadius = 0.f;
    absoluteSpeed = 0.f;
    isStart = false;
}

void AirplaneChildPropMrotate::StartRotate(float delay)
{
    const int generation = ++generation_;
    if (delay <= 0.f) {
        isStart = true;
        return;
    }
    Engine::ObjectRef object(&gameObject());
    CoroutineManager::DelayToDo(delay, [this, object, generation] {
        // The plane may have gone back to its pool, or started over, meanwhile.
        if (object.Get() && generation == generation_)
            isStart = true;
    });
}

void AirplaneChildPropMrotate::StopRotate()
{
    ++generation_;
    isStart = false;
}

void AirplaneChildPropMrotate::PhysicsStepUpdate()
{
    if (!isStart)
        return;
    currentRadius = MaxRadius;
    const Engine::Vector3 at = transform().position();
    const Engine::Vector2 offset { at.x - centerPos.x, at.y - centerPos.y };
    const float length = offset.Magnitude();
    // A plane exactly on the centre has no direction; up stands in and avoids dividing by zero.
    const Engine::Vector2 unit = length > 0.f ? offset / length : Engine::Vector2 { 0.f, 1.f };
    // Positive angles turn clockwise on screen.
    const Engine::Vector2 next = Turn(unit, -roatateAngle) * currentRadius;
    // With the centre at 0, 0, a plane at 0, 2 and an angle of 90, the plane moves to 2, 0.
    const Engine::Vector3 to { centerPos.x + next.x, centerPos.y + next.y, at.z };
    transform().SetPosition(to);
    const float step = GameTime::fixedDeltaTime();
    const float moved = std::hypot(to.x - at.x, to.y - at.y);
    // A step without time or movement keeps the last speed.
    if (step > 0.f && moved > 0.f)
        absoluteSpeed = moved / step;
    // The nose follows the tangent at the position before the move; the sign of the angle picks
    // the side.
    if (controlSelfDir)
        transform().SetRotation(RotationOfUpAxis(Turn(unit, roatateAngle > 0.f ? -90.f : 90.f)));
}

void AirplaneChildPropMrotate::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("AirplaneChildPropMrotate", [](Engine::GameObject& object, const nlohmann::json&) {
        object.AddComponent<AirplaneChildPropMrotate>();
    });
}

} // namespace MatchCore
