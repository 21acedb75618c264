#pragma once

#include "board/data/PropType.hpp"
#include "board/entity/StepEvent.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"

#include <functional>
#include <memory>

namespace Engine {
class ComponentFactory;
class GameObject;
class SpriteRenderer;
class Tween;
} // namespace Engine

namespace MatchCore {

class AirplaneChildPropMrotate;
class BaseEffect;
class EliminateInfo;
class Square;

enum class CircleType { UpCircle = 0, DownCircle = 1 };

// A child plane: picks its target square (reserving it), circles until it heads for it, flies
// straight to it and strikes it, first placing a carried power-up there when it has one. It acts
// in the board's physics steps from SetSceneObject until it has struck, so clearing the level
// stops it; its pooled object may then serve a new plane, which SetSceneObject starts afresh.
// The component sits on the plane's effect object (or on a named child of a many-plane effect);
// its moving child carries an AirplaneChildPropMrotate, and under that a "Sprite".
class AirPlaneChildProp final : public Engine::Component {
public:
    // Prepares a plane that starts from `sourceSquare` and strikes with `eliminateInfo`;
    // `onEndEvent` runs once, when it has struck or found no target. A single plane (`isSingle`)
    // stands on the source square's position and starts circling after the timings' flyDelay;
    // otherwise its moving child stays at its own object's place and waits for
    // StartRotateByAnmiationEvent. With `isChange` a power-up of `nextType` is placed on the target
    // before the strike.
    void SetSceneObject(BaseEffect* effectObj, Square* sourceSquare,
        std::shared_ptr<EliminateInfo> eliminateInfo, std::function<void()> onEndEvent, bool isChange,
        PropType nextType, bool isSingle);
    // Picks and reserves the target, then circles from `delay` game seconds on. A plane without a
    // target ends at once.
    void StartRotateAuto(float delay);
    // The start signal of a plane of a many-plane effect: circles at once.
    void StartRotateByAnmiationEvent();

    // Whether the plane may leave for `target` (scene position) now: heading within 10 degrees;
    // within 70 after 3 game seconds; after 5, as soon as its heading error grows again. The
    // seconds count the physics steps since SetSceneObject. Logs the two fallbacks.
    bool CheckDirection(Engine::Vector3 target);
    // Flies straight to 0.5 units short of `target` (to it when nearer), `onComplete` on arrival;
    // nothing before 0.2 game seconds have passed.
    void StartFly(Engine::Vector3 target, std::function<void()> onComplete);
    // Strikes the target (placing the carried power-up first), releases it and ends.
    void OnReachTargetPosition();

    // Registers "AirPlaneChildProp" for templates; fields "initLocalEularAngle" (degrees, -45) and
    // "airplaneCurve" (the straight flight's easing, linear 0 to 1 without one).
    static void RegisterTemplateType(Engine::ComponentFactory& factory);

protected:
    // Leaves the board's physics steps, should the object go while a plane flies.
    void OnDestroy() override;

private:
    void GetAirplaneTarget();
    CircleType GetCircleType(Engine::Vector2 position, float k, Engine::Vector3 target) const;
    Engine::Vector3 GetUpCircleCenter(Engine::Vector2 position, float k, float radius) const;
    Engine::Vector3 GetDownCircleCenter(Engine::Vector2 position, float k, float radius) const;
    Engine::Vector3 GetCircleCenter(
        Engine::Vector2 position, Engine::Vector2 up, Engine::Vector3 target, float radius) const;
    bool IsSourceSquareInCircle(Engine::Vector3 center, Engine::Vector2 position) const;
    bool IsSameDirectionRelativeToSourceSquarePos(Engine::Vector3 center, Engine::Vector2 position) const;
    void SetShadowOffset(float offset);
    void InitRenderer();
    void PhysicsStepUpdate();
    void JoinSteps();
    void LeaveSteps();
    void End();

public:
    float initLocalEularAngle = -45.f;
    Engine::AnimationCurve airplaneCurve;

private:
    Engine::ComponentRef<AirplaneChildPropMrotate> mrotate;
    Engine::ComponentRef<BaseEffect> mrotateEffectObj;
    Engine::ComponentRef<Engine::SpriteRenderer> spriteRenderer;
    Square* sourceSquare = nullptr;
    Square* targetSquare_ = nullptr;
    bool isStartFly = false;
    bool isChange = false;
    PropType nextType = PropType::None;
    std::shared_ptr<EliminateInfo> eliminateInfo;
    CircleType circleType = CircleType::UpCircle;
    Engine::ComponentRef<BaseEffect> xuanzhongEffect;
    bool isSingle = true;
    bool animatorTriggered = false;
    std::function<void()> _onEndEvent;
    float time = 0.f;
    float minAngle = 360.f;
    StepEvent::Token stepToken_ = 0;
    std::shared_ptr<Engine::Tween> flight_;
};

} // namespace MatchCore
