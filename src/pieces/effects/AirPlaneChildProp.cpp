/*
 * Flies the small plane of an airplane strike: it circles until its nose points at the target,
 * flies straight there and eliminates the square. SetSceneObject clears the pooled object and
 * joins the board's fixed steps; StartRotateAuto picks the target and the circle, right after
 * set-up for a single plane and on the animation event otherwise. PhysicsStepUpdate then counts
 * time and tests the heading, StartFly runs a tween, and OnReachTargetPosition hits the square. A
 * flight that finishes or cannot start goes through End, which leaves the steps, releases the
 * target and calls the end callback.
 */
#include "pieces/effects/AirPlaneChildProp.hpp"

#include "board/data/GameTime.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "pieces/effects/AirPlaneRange.hpp"
#include "pieces/effects/AirplaneChildPropMrotate.hpp"
#include "pieces/effects/EffectLooks.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace MatchCore {
namespace {

constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kMinCircleTime = 0.2f;
constexpr float kShortAim = 0.5f;
constexpr float kDefaultSpeed = 9.f;
constexpr float kShadowOffset = 0.01f;
// The plane is drawn with the airplane power-up's own picture.
constexpr const char* kPlaneSprite = "prop_feiji";

const AirPlaneAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().airPlaneAnimationData;
}

Engine::Vector2 Flat(Engine::Vector3 v)
{
    return { v.x, v.y };
}

float Dot(Engine::Vector2 a, Engine::Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

// The unsigned angle in degrees between two directions; 0 when either has no length.
float AngleBetween(Engine::Vector2 a, Engine::Vector2 b)
{
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths <= 0.f)
        return 0.f;
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)) * kDegrees;
}

Engine::Vector2 Normalised(Engine::Vector2 v)
{
    const float length = v.Magnitude();
    return length > 0.f ? v / length : v;
}

} // namespace

void AirPlaneChildProp::SetSceneObject(BaseEffect* effectObj, Square* source,
    std::shared_ptr<EliminateInfo> request, std::function<void()> onEndEvent, bool change, PropType kind,
    bool single)
{
    // A pooled plane starts over: nothing of an earlier flight survives.
    LeaveSteps();
    // The old tween calls back into this object, so it is stopped before the state it uses is
    // overwritten.
    if (flight_)
        flight_->Kill();
    flight_.reset();
    time = 0.f;
    minAngle = 360.f;
    isStartFly = false;
    animatorTriggered = false;
    targetSquare_ = nullptr;
    xuanzhongEffect = nullptr;
    circleType = CircleType::UpCircle;
    nextType = kind;
    isChange = change;
    eliminateInfo = std::move(request);
    isSingle = single;
    sourceSquare = source;
    _onEndEvent = std::move(onEndEvent);

    AirplaneChildPropMrotate* moving = nullptr;
    for (AirplaneChildPropMrotate* found :
        gameObject().GetComponentsInChildren<AirplaneChildPropMrotate>(true))
        if (!moving)
            moving = found;
    mrotate = moving;
    mrotateEffectObj = effectObj;
    if (!moving) {
        LogManager::LogError("AirPlaneChildProp: the plane " + gameObject().name() + " has no moving part");
        // The callback was stored above, so ending here still reports to the caller, and nothing
        // waits for a plane that cannot fly.
        End();
        return;
    }
    moving->StopRotate();
    // End switches the moving part off for a plane that is not single, so a reused one has to be
    // switched on again.
    moving->gameObject().SetActive(true);
    InitRenderer();
    if (isSingle) {
        moving->transform().SetRotation(initLocalEularAngle);
        moving->transform().SetPosition(sourceSquare ? sourceSquare->GetPosition() : transform().position());
    } else {
        moving->transform().SetLocalPosition({});
        moving->transform().SetLocalRotation(0.f);
    }
    // Comes before StartRotateAuto, which calls End at once when there is no target; in the other
    // order the finished plane would stay registered for the steps.
    JoinSteps();
    if (isSingle)
        StartRotateAuto(Timings().flyDelay);
}

void AirPlaneChildProp::StartRotateAuto(float delay)
{
    AirplaneChildPropMrotate* moving = mrotate.Get();
    GetAirplaneTarget();
    if (!targetSquare_ || !moving) {
        End();
        return;
    }
    const AirPlaneAnimationData& timings = Timings();
    const Engine::Vector3 target = targetSquare_->GetPosition();
    const Engine::Vector2 position = Flat(moving->transform().position());
    const Engine::Vector2 up = UpAxisOf(moving->transform().rotation());
    const float radius = timings.childRadius;
    Engine::Vector3 center;
    float angle = timings.childRotateSpeed;
    if (isSingle) {
        // AngleBetween gives degrees, so the result is turned back into radians. k is the slope of
        // the heading: a nose direction of (1, 1) gives 45 degrees and k = 1.
        const float k = std::tan(AngleBetween({ 1.f, 0.f }, up) / kDegrees);
        circleType = GetCircleType(position, k, target);
        if (circleType == CircleType::DownCircle) {
            center = GetDownCircleCenter(position, k, radius);
        } else {
            center = GetUpCircleCenter(position, k, radius);
            angle = -angle;
        }
    } else {
        center = GetCircleCenter(position, up, target, radius);
        // The turn is reversed when the source square lies outside the circle with the centre and
        // the plane on the same side of it. With the source at (0, 0), the plane at (2, 0) and the
        // centre at (3, 0), the distance 3 exceeds the radius 1 and the product 6 is positive, so
        // the sign flips.
        if (!IsSourceSquareInCircle(center, position)
            && IsSameDirectionRelativeToSourceSquarePos(center, position))
            angle = -angle;
    }
    moving->Init({ center.x, center.y, 0.f }, angle, true);
    moving->StartRotate(delay);
}

void AirPlaneChildProp::StartRotateByAnmiationEvent()
{
    // PhysicsStepUpdate does not test the heading of a plane that is not single until this flag is
    // set.
    animatorTriggered = true;
    StartRotateAuto(0.f);
}

void AirPlaneChildProp::GetAirplaneTarget()
{
    targetSquare_ = AirPlaneRange::FindChildTarget(sourceSquare, isSingle);
    if (!targetSquare_)
        return;
    AirPlaneRange::AddTarget(targetSquare_);
    if (BaseEffect* frame = ShowEffectAt(
            "huojian_xuanzhongkuang", MatchGlobalData::LAYERMASK_ITEM, 0, targetSquare_->GetPosition()))
        xuanzhongEffect = frame;
}

CircleType AirPlaneChildProp::GetCircleType(Engine::Vector2 p, float k, Engine::Vector3 target) const
{
    // Compares the target with the line of slope k through p, and picks the circle on the side
    // away from it. For p = (0, 0) and k = 1, a target at (1, 3) lies above the line and gives
    // DownCircle; one at (3, 1), or on the line, gives UpCircle.
    return target.y > k * target.x + p.y - k * p.x ? CircleType::DownCircle : CircleType::UpCircle;
}

Engine::Vector3 AirPlaneChildProp::GetUpCircleCenter(Engine::Vector2 p, float k, float radius) const
{
    // The offset runs along (-k, 1), perpendicular to the heading (1, k). With radius 1 and k = 1
    // it is (-0.707, 0.707), which has length 1.
    return { p.x - radius * kHalfSqrt2 * k, p.y + radius * kHalfSqrt2, 0.f };
}

Engine::Vector3 AirPlaneChildProp::GetDownCircleCenter(Engine::Vector2 p, float k, float radius) const
{
    return { p.x + radius * kHalfSqrt2 * k, p.y - radius * kHalfSqrt2, 0.f };
}

Engine::Vector3 AirPlaneChildProp::GetCircleCenter(
    Engine::Vector2 p, Engine::Vector2 up, Engine::Vector3 target, float radius) const
{
    const Engine::Vector2 right { up.y, -up.x };
    const Engine::Vector2 left { -up.y, up.x };
    const Engine::Vector2 toTarget { target.x - p.x, target.y - p.y };
    // The centre goes to the side away from the target, and a target straight ahead counts as
    // right. With the nose at (0, 1) and the target 2 to the left, the product is -2, so the right
    // side is taken.
    const Engine::Vector2 side = Normalised(Dot(right, toTarget) <= 0.f ? right : left);
    return { p.x + radius * side.x, p.y + radius * side.y, 0.f };
}

bool AirPlaneChildProp::IsSourceSquareInCircle(Engine::Vector3 center, Engine::Vector2 p) const
{
    if (!sourceSquare)
        return false;
    const Engine::Vector2 source = Flat(sourceSquare->GetPosition());
    const Engine::Vector2 c = Flat(center);
    // The centre lies one radius from the plane, so its distance to p serves as the radius; the
    // rim counts as inside.
    return Engine::Vector2::Distance(source, c) <= Engine::Vector2::Distance(c, p);
}

bool AirPlaneChildProp::IsSameDirectionRelativeToSourceSquarePos(
    Engine::Vector3 center, Engine::Vector2 p) const
{
    // Without a source square the second vector is zero, so the answer is false and the turn keeps
    // its sign.
    const Engine::Vector2 source = sourceSquare ? Flat(sourceSquare->GetPosition()) : p;
    return Dot(Flat(center) - source, p - source) > 0.f;
}

bool AirPlaneChildProp::CheckDirection(Engine::Vector3 target)
{
    const AirplaneChildPropMrotate* moving = mrotate.Get();
    if (!moving)
        return false;
    const Engine::Vector3 at = moving->transform().position();
    const float a = std::abs(
        AngleBetween(UpAxisOf(moving->transform().rotation()), { target.x - at.x, target.y - at.y }));
    if (a <= 10.f)
        return true;
    // A circle may never bring the nose within 10 degrees of the target, so after 3 seconds up to
    // 70 degrees is accepted.
    if (a <= 70.f && time > 3.f) {
        LogManager::LogError("触发飞机3s保底");
        return true;
    }
    // After 5 seconds the smallest angle is tracked and the plane leaves as soon as the angle
    // grows: of 120, 110 and 112 the third passes. The first is always stored, since minAngle
    // starts at 360.
    if (time > 5.f) {
        if (a > minAngle) {
            LogManager::LogError("触发飞机5s保底");
            return true;
        }
        minAngle = a;
    }
    return false;
}

void AirPlaneChildProp::StartFly(Engine::Vector3 target, std::function<void()> onComplete)
{
    AirplaneChildPropMrotate* moving = mrotate.Get();
    // isStartFly is still false on this return, so the next step tries again.
    if (time < kMinCircleTime || !moving)
        return;
    isStartFly = true;
    const float speed = moving->absoluteSpeed != 0.f ? moving->absoluteSpeed : kDefaultSpeed;
    moving->StopRotate();
    SetShadowOffset(kShadowOffset);

    Engine::Transform& plane = moving->transform();
    const Engine::Vector3 start = plane.position();
    Engine::Vector3 aim = target;
    float distance = Engine::Vector3::Distance(start, target);
    if (distance > kShortAim) {
        // The flight stops 0.5 short of the target, on the line to it. From (0, 0) to (3, 4) the
        // distance is 5, the aim becomes (2.7, 3.6) and the distance 4.5, which at speed 9 takes
        // 0.5 before the duration rate is applied.
        const Engine::Vector2 back = Normalised(Flat(start) - Flat(target)) * kShortAim;
        aim = { target.x + back.x, target.y + back.y, 0.f };
        distance -= kShortAim;
    }
    const float duration = distance / speed * Timings().childStraightLineDurationRate;
    // The share of the flight time used so far, which ignores the curve. It is held by pointer so
    // that the sum lasts from one call of the callback to the next.
    auto turned = std::make_shared<float>(0.f);
    Engine::ComponentRef<AirplaneChildPropMrotate> ref(moving);
    flight_ = Engine::TweenEngine::Instance().Float(
        0.f, 1.f, duration, [this, ref, start, aim, duration, turned](float x) {
            AirplaneChildPropMrotate* flying = ref.Get();
            if (!flying)
                return;
            Engine::Transform& own = flying->transform();
            // A curve without keys means even progress along the line.
            const float eased
                = Engine::Mathf::Clamp01(airplaneCurve.keys().empty() ? x : airplaneCurve.Evaluate(x));
            own.SetPosition(start + (aim - start) * eased);
            *turned += duration > 0.f ? GameTime::deltaTime() / duration : 1.f;
            const Engine::Vector3 at = own.position();
            // The blend starts from the current heading, not the first one, and points fully at
            // the aim once the share reaches 1. At the aim itself the direction has no length and
            // the heading is kept.
            const Engine::Vector2 up = UpAxisOf(own.rotation());
            const Engine::Vector2 toward = Normalised({ aim.x - at.x, aim.y - at.y });
            if (toward.Magnitude() > 0.f)
                own.SetRotation(
                    RotationOfUpAxis(Engine::Vector2::Lerp(up, toward, Engine::Mathf::Clamp01(*turned))));
        });
    flight_->SetTarget(Engine::TweenTargetOf(gameObject()));
    flight_->OnComplete(std::move(onComplete));
}

void AirPlaneChildProp::OnReachTargetPosition()
{
    flight_.reset();
    if (BaseEffect* frame = xuanzhongEffect.Get())
        EffectManager::Instance().HideEffect(frame, 0.f);
    xuanzhongEffect = nullptr;
    AudioManager::Instance().PlayOneShot("PaperPlaneHit");
    Square* target = targetSquare_;
    if (target)
        ShowEffectAt("xiaochu_huojian_shouji", MatchGlobalData::LAYERMASK_ITEM, 600, target->GetPosition());
    isStartFly = false;
    if (AirplaneChildPropMrotate* moving = mrotate.Get())
        moving->StopRotate();
    animatorTriggered = false;
    if (target) {
        // A carried power-up is put on the target first, so that the Eliminate after it acts on
        // the square with that power-up in place.
        if (isChange)
            target->SetAirPlanePropEntity(nextType);
        target->Eliminate(eliminateInfo);
    }
    End();
}

void AirPlaneChildProp::End()
{
    LeaveSteps();
    if (targetSquare_)
        AirPlaneRange::RemoveTarget(targetSquare_);
    targetSquare_ = nullptr;
    if (BaseEffect* frame = xuanzhongEffect.Get())
        EffectManager::Instance().HideEffect(frame, 0.f);
    xuanzhongEffect = nullptr;
    // Taken out of the member and called last, so the plane is already cleaned up when the
    // caller's code runs and a second End finds nothing to call. The explicit null is needed
    // because a moved-from function is left in an unspecified state.
    std::function<void()> onEnd = std::move(_onEndEvent);
    _onEndEvent = nullptr;
    if (isSingle) {
        if (BaseEffect* own = mrotateEffectObj.Get())
            EffectManager::Instance().HideEffect(own, 0.f);
    } else if (AirplaneChildPropMrotate* moving = mrotate.Get()) {
        moving->gameObject().SetActive(false);
        moving->transform().SetLocalPosition({});
        moving->transform().SetLocalRotation(0.f);
    }
    if (onEnd)
        onEnd();
}

void AirPlaneChildProp::SetShadowOffset(float offset)
{
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        renderer->material().SetFloat("_OfssetX", offset);
        renderer->material().SetFloat("_OfssetY", offset);
    }
}

void AirPlaneChildProp::InitRenderer()
{
    AirplaneChildPropMrotate* moving = mrotate.Get();
    Engine::Transform* sprite = moving ? moving->transform().Find("Sprite") : nullptr;
    Engine::SpriteRenderer* renderer
        = sprite ? sprite->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    // Also stores null when there is no sprite, which turns SetShadowOffset into a no-op for this
    // flight.
    spriteRenderer = renderer;
    if (!renderer)
        return;
    // Every plane has a material of its own: its shadow offset changes as it flies.
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>("Shader/SpriteSkewShader"));
    if (!renderer->sprite())
        renderer->SetSprite(SpriteManager::Instance().GetPropSprite(kPlaneSprite));
}

void AirPlaneChildProp::PhysicsStepUpdate()
{
    AirplaneChildPropMrotate* moving = mrotate.Get();
    // An inactive plane stops its clock as well, so the time limits in CheckDirection count active
    // steps only.
    if (!moving || !gameObject().activeInHierarchy())
        return;
    // The clock runs from the plane's set-up, so a target straight ahead is flown to as soon as
    // circling begins (after flyDelay), not after a fifth of a turn.
    time += GameTime::fixedDeltaTime();
    if (moving->isStart) {
        if (!isStartFly && (isSingle || animatorTriggered) && targetSquare_) {
            const Engine::Vector3 target = targetSquare_->GetPosition();
            if (CheckDirection(target))
                StartFly(target, [this] { OnReachTargetPosition(); });
        }
    }
    // The moving part steps after the heading test, so the test works on the pose it had before
    // this step.
    moving->PhysicsStepUpdate();
}

void AirPlaneChildProp::JoinSteps()
{
    // Leaving first keeps the plane to one registration however often this is called; a token of 0
    // means not joined.
    LeaveSteps();
    stepToken_ = BoardContext::Instance().onFixedUpdateEvent.Add([this] { PhysicsStepUpdate(); });
}

void AirPlaneChildProp::LeaveSteps()
{
    if (stepToken_ != 0)
        BoardContext::Instance().onFixedUpdateEvent.Remove(stepToken_);
    stepToken_ = 0;
}

void AirPlaneChildProp::OnDestroy()
{
    // At the end of a run the board's services may be gone before the scene.
    if (stepToken_ != 0 && Engine::Runtime::Current().Has<BoardContext>())
        BoardContext::Instance().onFixedUpdateEvent.Remove(stepToken_);
    stepToken_ = 0;
    // The tween's callbacks capture `this`, so it must not run on once the component is gone.
    if (flight_)
        flight_->Kill();
    flight_.reset();
}

void AirPlaneChildProp::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    factory.Register("AirPlaneChildProp", [](Engine::GameObject& object, const nlohmann::json& fields) {
        auto* plane = object.AddComponent<AirPlaneChildProp>();
        Engine::Json::ReadField(fields, "initLocalEularAngle", plane->initLocalEularAngle);
        Engine::Json::ReadField(fields, "airplaneCurve", plane->airplaneCurve);
    });
}

} // namespace MatchCore
