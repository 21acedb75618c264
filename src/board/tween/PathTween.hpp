#pragma once

#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"
#include "frame/tween/TweenData.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace MatchCore {

class MoveTween;

// A board move through way points: straight linear segments played one after another by one
// MoveTween, each segment's duration chosen so that the object reaches way point k at
// duration x ease(k / (n - 1)). Held by shared pointer; while it plays, the per-step event keeps
// it alive. Main thread only.
class PathTween final : public std::enable_shared_from_this<PathTween> {
public:
    // Builds the segments (none for fewer than two way points: Start then does nothing and the
    // completion is never called); the completion travels with the last segment. `duration` is
    // the whole path's, in game seconds.
    void Init(Engine::Transform& target, const std::vector<Engine::Vector3>& wayPoints, float duration,
        Engine::Ease ease, std::function<void()> onCompleted);
    // Plays segment 0.
    void Start();
    // Plays segment `index`, whose end plays the next one; nothing past the last segment.
    void PlayTween(int index);
    // The ease at time `index` over `count`, times `count`, times `unitTime`.
    static float GetDurationByEase(Engine::Ease ease, int index, int count, float unitTime);

    const std::vector<TweenData>& tweenDatas() const { return tweenDatas_; }

private:
    std::vector<TweenData> tweenDatas_;
    Engine::Ease easeType = Engine::Ease::Linear;
    float duration = 0.f;
    std::shared_ptr<MoveTween> moveTween;
};

} // namespace MatchCore
