#include "board/tween/PathTween.hpp"

#include "board/tween/MoveTween.hpp"

namespace MatchCore {

void PathTween::Init(Engine::Transform& target, const std::vector<Engine::Vector3>& wayPoints,
    float pathDuration, Engine::Ease ease, std::function<void()> onCompleted)
{
    tweenDatas_.clear();
    easeType = ease;
    duration = pathDuration;
    moveTween = std::make_shared<MoveTween>();
    const int count = static_cast<int>(wayPoints.size());
    if (count < 2)
        return;
    const int segments = count - 1;
    const float unitTime = pathDuration / static_cast<float>(segments);
    float sum = 0.f;
    for (int k = 1; k < count; ++k) {
        const float segment = GetDurationByEase(ease, k, segments, unitTime) - sum;
        tweenDatas_.emplace_back(target, wayPoints[static_cast<std::size_t>(k - 1)],
            wayPoints[static_cast<std::size_t>(k)], segment, Engine::Ease::Linear,
            k == segments ? onCompleted : std::function<void()> {});
        sum += segment;
    }
}

void PathTween::Start()
{
    PlayTween(0);
}

void PathTween::PlayTween(int index)
{
    if (index < 0 || index >= static_cast<int>(tweenDatas_.size()))
        return;
    TweenData segment = tweenDatas_[static_cast<std::size_t>(index)];
    // The move keeps the path alive while it runs; the path is only looked up when the segment ends.
    segment.onCompleted = [previous = std::move(segment.onCompleted), path = weak_from_this(), index] {
        if (previous)
            previous();
        if (const auto self = path.lock())
            self->PlayTween(index + 1);
    };
    moveTween->Init(segment);
    moveTween->Start(shared_from_this());
}

float PathTween::GetDurationByEase(Engine::Ease ease, int index, int count, float unitTime)
{
    return Engine::EaseEvaluate(ease, static_cast<float>(index), static_cast<float>(count), 0.f, 0.f)
        * static_cast<float>(count) * unitTime;
}

} // namespace MatchCore
