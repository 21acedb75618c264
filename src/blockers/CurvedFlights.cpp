/*
 * Bends a straight flight into a curve and moves an effect along it. Each Set reads its tuning
 * from the board's animation data, stores the end points, derives a control point, samples the
 * curve and hands the points to Fly, which starts a path tween. The arrival callback travels
 * inside a closure together with a checked reference to the effect, so the flight objects
 * themselves are not needed once Set returns. A missing effect still leads to the arrival call, so
 * game logic waiting on it goes on.
 */
#include "blockers/CurvedFlights.hpp"

#include "board/data/RandomSeed.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/tween/PathTween.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/TrailRenderer.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tween/BezierUtils.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace MatchCore {
namespace {

constexpr float kDegToRad = 3.14159265f / 180.f;

int Flags(Direction direction)
{
    return static_cast<int>(direction);
}

bool Has(Direction direction, Direction flag)
{
    // Directions are bit flags, so a diagonal such as Up with Left answers yes to both.
    return (Flags(direction) & Flags(flag)) != 0;
}

// Moves the effect's object through `wayPoints`; the arrival runs when the last leg ends, or at
// once when there is nothing to fly.
void Fly(BaseEffect* effect, const std::vector<Engine::Vector3>& wayPoints, float duration, Engine::Ease ease,
    std::function<void()> onArrive)
{
    // One point makes no leg to fly. The callback is tested first because calling an empty
    // std::function throws.
    if (!effect || wayPoints.size() < 2) {
        if (onArrive)
            onArrive();
        return;
    }
    auto path = std::make_shared<PathTween>();
    path->Init(effect->transform(), wayPoints, duration, ease, std::move(onArrive));
    path->Start();
}

// Animators of the flier play once over the whole flight.
void SetAnimatorSpeed(BaseEffect& effect, float duration)
{
    // A clip of one second is stretched to the flight: a duration of 0.5 gives speed 2. A duration
    // of 0 or less keeps speed 1 and avoids the division.
    for (Engine::Animator* animator : effect.gameObject().GetComponentsInChildren<Engine::Animator>(true))
        animator->SetSpeed(duration > 0.f ? 1.f / duration : 1.f);
}

} // namespace

Direction RelativeDirection(Engine::Vector3 start, Engine::Vector3 end)
{
    int flags = 0;
    // With start (0, 2) and end (1, 0) the result is Up and Left, the place of the start and not
    // the way of travel.
    if (start.y > end.y)
        flags |= Flags(Direction::Up);
    else if (start.y < end.y)
        flags |= Flags(Direction::Down);
    if (start.x > end.x)
        flags |= Flags(Direction::Right);
    else if (start.x < end.x)
        flags |= Flags(Direction::Left);
    return static_cast<Direction>(flags);
}

Engine::Vector3 TrailControlPoint(
    Engine::Vector3 start, Engine::Vector3 end, const FireWorkTrailAnimData& data)
{
    const Direction where = RelativeDirection(start, end);
    const bool vertical = Has(where, Direction::Up) || Has(where, Direction::Down);
    const bool sideways = Has(where, Direction::Left) || Has(where, Direction::Right);
    // When both points coincide no branch sets a bend, and the zero length below cancels it
    // anyway, leaving the control point at the start.
    Engine::Vector3 bend;
    // The seeded source is drawn from in the two straight cases and not for diagonals. An added or
    // dropped draw would shift the later random results of the level.
    if (vertical && !sideways)
        bend = RandomSeed::Range(0, 2) == 1 ? Engine::Vector3(1.f, 0.f) : Engine::Vector3(-1.f, 0.f);
    else if (sideways && !vertical)
        bend = RandomSeed::Range(0, 2) == 1 ? Engine::Vector3(0.f, -1.f) : Engine::Vector3(0.f, 1.f);
    else if (Has(where, Direction::Up))
        bend = { 0.f, 1.f };
    else if (Has(where, Direction::Down))
        bend = { 0.f, -1.f };
    const float length = (end - start).Magnitude();
    const float r = data.offsetRate;
    // From (0, 0) to (0, 4) with offsetRate 0.5 and controlPointParam 0.25, the base is (0, 2) and
    // the bend is 4 times 0.25, so the control point is (1, 2) or (-1, 2).
    return start * (1.f - r) + end * r + bend * (length * data.controlPointParam);
}

Engine::Vector3 HatControlPoint(Engine::Vector3 start, Engine::Vector3 end, const MagicHatLineAnimaData& data)
{
    const Engine::Vector3 delta = end - start;
    float side = 0.f;
    // Within 0.1 sideways the flight counts as vertical, where neither side is upward, so chance
    // decides.
    if (std::fabs(delta.x) < 0.1f)
        side = RandomSeed::Range(0, 2) == 1 ? -1.f : 1.f;
    else
        side = start.x < end.x ? -1.f : 1.f;
    // Both choices are perpendicular to the line. For a delta of (4, 0) the side is -1 and the
    // bend (0, 4); for (-4, 0) the side is 1 and the bend is again (0, 4), so both arch upwards.
    Engine::Vector3 bend
        = side > 0.f ? Engine::Vector3(delta.y, -delta.x) : Engine::Vector3(-delta.y, delta.x);
    const float length = bend.Magnitude();
    // Normalised so that only controlPointDelta and the distance set the height of the arch; the
    // guard avoids dividing by zero when start and end coincide.
    bend = length > 1e-6f ? bend / length : Engine::Vector3();
    const float r = data.offsetRate;
    return start * (1.f - r) + end * r + bend * (delta.Magnitude() * data.controlPointDelta);
}

Engine::Vector3 BubbleControlPoint(
    Engine::Vector3 start, Engine::Vector3 end, const BubbleLineAnimaData& data)
{
    const Engine::Vector3 delta = end - start;
    const float length = delta.Magnitude();
    // The angle is measured from straight up, in degrees. The clamp keeps rounding from pushing
    // the ratio outside the range of acos, which would give NaN.
    float angle = length > 1e-6f ? std::acos(std::clamp(delta.y / length, -1.f, 1.f)) / kDegToRad : 0.f;
    angle = std::min(angle, data.angleLimit);
    const float sin = std::sin(angle * kDegToRad);
    const float cos = std::cos(angle * kDegToRad);
    const Engine::Vector3 lean = end.x > start.x ? Engine::Vector3(sin, cos) : Engine::Vector3(-sin, cos);
    const float h = std::fabs(end.x - start.x);
    // From (0, 0) to (3, 0) the angle is 90; a limit of 30 gives a lean of about (0.5, 0.87), so x
    // is 1.5 and y about 2.6 if offsetY is smaller. In a vertical flight h is 0, and offsetY alone
    // lifts the point.
    return { start.x + h * lean.x, std::max(start.y + h * lean.y, std::max(start.y, end.y) + data.offsetY),
        start.z + h * lean.z };
}

void FireWorkBlockLine::Set(
    BaseEffect* lineObject, Engine::Vector3 start, Engine::Vector3 end, std::function<void()> onArrive)
{
    const FireWorkTrailAnimData& data = BoardContext::Instance().GameAnimationData().fireWorkTrailAnimData;
    startPoint = start;
    endPoint = end;
    relativeDirection = RelativeDirection(start, end);
    controlPoint = TrailControlPoint(start, end, data);
    if (lineObject) {
        // The move comes before the clearing, so the jump from the effect's previous place leaves
        // no streak in the trails.
        lineObject->transform().SetPosition(start);
        for (Engine::TrailRenderer* trail :
            lineObject->gameObject().GetComponentsInChildren<Engine::TrailRenderer>(true))
            trail->Clear();
    }
    Engine::ComponentRef<BaseEffect> flier = lineObject;
    Fly(lineObject, BezierUtils::GetCubicBeizerList(start, controlPoint, end, PointCount), data.trailDuration,
        Engine::Ease::InCubic, [flier, onArrive = std::move(onArrive)] {
            // The arrival runs while the trail is still shown; hiding comes second, and only if
            // the effect still exists.
            if (onArrive)
                onArrive();
            if (BaseEffect* effect = flier.Get())
                EffectManager::Instance().HideEffect(effect, 0.f);
        });
}

void MagicHatChild::Set(BaseEffect* effect, Engine::Vector3 start, Engine::Vector3 end,
    std::function<void()> squarePlayDisapperAnim, std::function<void()> onArrive)
{
    const MagicHatLineAnimaData& data = BoardContext::Instance().GameAnimationData().magicHatLineAnimaData;
    startPoint = start;
    endPoint = end;
    offsetRate = data.offsetRate;
    duration = data.duration;
    controlPoint = HatControlPoint(start, end, data);
    Engine::Vector3 scale { 1.f, 1.f, 1.f };
    if (effect) {
        effect->transform().SetPosition(start);
        scale = effect->transform().localScale();
        SetAnimatorSpeed(*effect, duration);
    }
    // This timer does not depend on the effect. Without one the arrival runs at once, and this
    // callback still follows after its delay.
    if (squarePlayDisapperAnim)
        CoroutineManager::DelayToDo(data.delayPlayAnim, std::move(squarePlayDisapperAnim));
    Engine::ComponentRef<BaseEffect> flier = effect;
    Fly(effect, BezierUtils::GetCubicBeizerList(start, controlPoint, end, PointCount), duration,
        Engine::Ease::OutCubic, [flier, scale, onArrive = std::move(onArrive)] {
            if (onArrive)
                onArrive();
            // The scale is put back after the arrival callback, so a callback that hands the
            // effect back does so before the restore.
            if (BaseEffect* shown = flier.Get())
                shown->transform().SetLocalScale(scale);
        });
}

void BubbleChild::Set(
    BaseEffect* effect, Engine::Vector3 start, Engine::Vector3 end, std::function<void()> onArrive)
{
    const BubbleLineAnimaData& data = BoardContext::Instance().GameAnimationData().bubbleLineAnimaData;
    startPoint = start;
    endPoint = end;
    duration = data.duration;
    angleLimit = data.angleLimit;
    addHeight = data.offsetY;
    controlPoint = BubbleControlPoint(start, end, data);
    // The start is placed ahead of the samples, and the path is rebuilt on each call, so no points
    // remain from an earlier flight.
    path = { start };
    for (const Engine::Vector3& point : BezierUtils::GetCubicBeizerList(start, controlPoint, end, PointCount))
        path.push_back(point);
    Engine::Vector3 scale { 1.f, 1.f, 1.f };
    if (effect) {
        effect->transform().SetPosition(start);
        scale = effect->transform().localScale();
        SetAnimatorSpeed(*effect, duration);
    }
    Engine::ComponentRef<BaseEffect> flier = effect;
    Fly(effect, path, duration, Engine::Ease::OutCubic, [flier, scale, onArrive = std::move(onArrive)] {
        if (onArrive)
            onArrive();
        if (BaseEffect* shown = flier.Get())
            shown->transform().SetLocalScale(scale);
    });
}

} // namespace MatchCore
