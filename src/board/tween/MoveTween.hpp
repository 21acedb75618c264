#pragma once

#include "board/entity/StepEvent.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/Ease.hpp"

#include <functional>
#include <memory>

struct TweenData;

namespace MatchCore {

class PathTween;

// A straight board move of one object that advances in the level's per-step event
// (BoardContext::onFixedUpdateEvent), so it keeps step with gravity and matching. Held by shared
// pointer: while it runs, the event keeps it alive, so a caller may start it and let it go. It
// stops for good, without its completion, when the event is cleared. Main thread only.
class MoveTween final : public std::enable_shared_from_this<MoveTween> {
public:
    // An empty move for a later Init.
    MoveTween() = default;
    explicit MoveTween(const TweenData& data);
    MoveTween(const MoveTween&) = delete;
    MoveTween& operator=(const MoveTween&) = delete;

    // Copies the record's target, ends, duration (game seconds), ease and completion, places the
    // target at the start at once and sets the time to 0.
    void Init(const TweenData& data);
    // Joins the per-step event; the first move is made in the next physics step.
    void Start();
    bool IsRunning() const { return token_ != 0; }

    // start + (end - start) x rate clamped to 0..1; the end position for a duration of 0.
    Engine::Vector3 GetNextPosition(float rate) const;
    float currentTime() const { return currentTime_; }

private:
    friend class PathTween;

    // Start, keeping `owner` alive while the move runs.
    void Start(std::shared_ptr<const void> owner);
    // One physics step: time, eased rate, position; completes when the rate reaches 1.
    void OnFixedUpdate();
    // Leaves the per-step event, then calls the completion once.
    void OnMoveCompleted();

    Engine::ObjectRef targetTF;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    float duration = 0.f;
    Engine::Ease easeType = Engine::Ease::Linear;
    float currentTime_ = 0.f;
    std::function<void()> onCompleted;
    StepEvent::Token token_ = 0;
};

} // namespace MatchCore
