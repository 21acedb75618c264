#pragma once

#include "board/data/GameAnimationData.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/entity/StepEvent.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <functional>

namespace MatchCore {

struct DoLevelTargetArgs;

// One flying goal icon: from the struck piece to its goal's counter, with a constant horizontal
// acceleration and a vertical one chosen so that both ends are reached together at t_X. It
// advances in the level's per-step event by the game's fixed step. Main thread only.
class LevelTargetAnim final {
public:
    // The flight from `start` to `end` on the curve record: t_X the flight time (0 when it comes
    // out negative or not a number, so the icon lands on the first step).
    struct Flight {
        float s_X = 0.f, a_X = 0.f, v_X = 0.f, t_X = 0.f;
        float s_Y = 0.f, v_Y = 0.f, a_Y = 0.f;
        static Flight Plan(Engine::Vector3 start, Engine::Vector3 end, const TargetCurveData& curve);
        // The offset from the start after `t` seconds.
        Engine::Vector2 OffsetAt(float t) const;
    };

    // Takes `gameObject` (an instance of the icon template) and hides it.
    void Init(Engine::GameObject& gameObject);
    // Shows the icon of `targetType` (or `args.sprite`) at the UI camera's point `args.pos` and
    // flies it to `endPos` (scene units); `action` runs when it lands.
    void Set(LevelTargetType targetType, const DoLevelTargetArgs& args, Engine::Vector3 endPos,
        std::function<void()> action);
    // The same from a start given in scene units.
    void Fly(Engine::Vector3 start, Engine::Vector3 endPos, std::function<void()> action);
    // Stops a flight without its landing and hides the icon.
    void Stop();
    bool IsActive() const { return active_; }
    Engine::GameObject* gameObject() const { return gameObject_.Get(); }
    const Flight& flight() const { return flight_; }

private:
    void OnFixedUpdate();
    void SetShown(bool shown);

    Engine::ObjectRef gameObject_;
    Engine::Vector3 _initScale { 1.f, 1.f, 1.f };
    std::function<void()> onCompleted;
    float currentTime = 0.f;
    Flight flight_;
    Engine::Vector3 oriPos;
    Engine::Vector3 temp;
    bool isAnimEnd = true;
    bool active_ = false;
    StepEvent::Token token_ = 0;
};

} // namespace MatchCore
