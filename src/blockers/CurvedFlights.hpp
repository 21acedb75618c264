#pragma once

#include "board/data/Direction.hpp"
#include "board/data/GameAnimationData.hpp"
#include "engine/core/Math.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace MatchCore {

class BaseEffect;

// The three curved flights of the charging blockers: a pooled effect follows a quadratic Bezier
// curve from a start through a control point to an end, sampled into way points and played by a
// board path tween (physics steps, game seconds). They differ in how the control point bends the
// curve, the number of points, the easing and what the arrival does. Every random bend draws from
// the level's seeded source. Main thread only.

// Where `start` lies as seen from `end`, as Up / Down / Left / Right flags (0 when equal).
Direction RelativeDirection(Engine::Vector3 start, Engine::Vector3 end);
// The trail's control point: off the line at offsetRate from the start, bent by the distance
// times controlPointParam; straight above or below bends left or right at random, level with the
// end bends up or down at random, from above to one side up, from below to one side down.
Engine::Vector3 TrailControlPoint(
    Engine::Vector3 start, Engine::Vector3 end, const FireWorkTrailAnimData& data);
// The hat icon's control point: bent a right angle off the line, upwards for a sideways flight,
// to a random side for a (nearly) vertical one.
Engine::Vector3 HatControlPoint(
    Engine::Vector3 start, Engine::Vector3 end, const MagicHatLineAnimaData& data);
// The bubble's control point: leaning toward the target by at most angleLimit degrees, and at
// least offsetY above the higher end, so every bubble rises first.
Engine::Vector3 BubbleControlPoint(
    Engine::Vector3 start, Engine::Vector3 end, const BubbleLineAnimaData& data);

// The trail of light from an eliminated piece to its firework: 20 points, cubic ease-in over
// trailDuration. The effect goes back to its pool at once after `onAnimationFinish`.
class FireWorkBlockLine final {
public:
    static constexpr int PointCount = 20;

    // Places `lineObject` at `start` with its trails cleared and starts the flight; without an
    // effect the arrival runs at once.
    void Set(
        BaseEffect* lineObject, Engine::Vector3 start, Engine::Vector3 end, std::function<void()> onArrive);

    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    Engine::Vector3 controlPoint;
    Direction relativeDirection = Direction::Invalid;
};

// The magic hat's target icon thrown onto a square: 15 points, cubic ease-out over its duration;
// `squarePlayDisapperAnim` runs delayPlayAnim seconds after the start. Its scale is restored at
// the end; the caller hands the effect back.
class MagicHatChild final {
public:
    static constexpr int PointCount = 15;

    void Set(BaseEffect* effect, Engine::Vector3 start, Engine::Vector3 end,
        std::function<void()> squarePlayDisapperAnim, std::function<void()> onArrive);

    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    Engine::Vector3 controlPoint;
    float offsetRate = 0.f;
    float duration = 0.f;
};

// A bubble thrown by the bubble machine: the start and 15 points, cubic ease-out over its
// duration. Its scale is restored at the end; the caller hands the effect back.
class BubbleChild final {
public:
    static constexpr int PointCount = 15;

    void Set(BaseEffect* effect, Engine::Vector3 start, Engine::Vector3 end, std::function<void()> onArrive);

    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    Engine::Vector3 controlPoint;
    std::vector<Engine::Vector3> path;
    float duration = 0.f;
    float angleLimit = 0.f;
    float addHeight = 0.f;
};

} // namespace MatchCore
