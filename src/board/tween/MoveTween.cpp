#include "board/tween/MoveTween.hpp"

#include "board/data/GameTime.hpp"
#include "board/entity/BoardContext.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tween/TweenData.hpp"

namespace MatchCore {
namespace {

// Sums of 0.02 s steps fall a little short in float (five steps give 0.099999994): a time this
// close to the end counts as the end, as the engine's delayed calls do.
constexpr float kTimeEpsilon = 1e-5f;

} // namespace

MoveTween::MoveTween(const TweenData& data)
{
    Init(data);
}

void MoveTween::Init(const TweenData& data)
{
    targetTF = data.targetTF;
    startPos = data.startPos;
    endPos = data.endPos;
    duration = data.duration;
    easeType = data.easeType;
    onCompleted = data.onCompleted;
    if (Engine::GameObject* target = targetTF.Get())
        target->transform().SetPosition(startPos);
    currentTime_ = 0.f;
}

void MoveTween::Start()
{
    Start(nullptr);
}

void MoveTween::Start(std::shared_ptr<const void> owner)
{
    StepEvent& step = BoardContext::Instance().onFixedUpdateEvent;
    step.Remove(token_);
    token_ = step.Add([self = shared_from_this(), owner = std::move(owner)] { self->OnFixedUpdate(); });
}

Engine::Vector3 MoveTween::GetNextPosition(float rate) const
{
    if (duration == 0.f)
        return endPos;
    return startPos + (endPos - startPos) * Engine::Mathf::Clamp(rate, 0.f, 1.f);
}

void MoveTween::OnFixedUpdate()
{
    currentTime_ += GameTime::fixedDeltaTime();
    const float time = currentTime_ + kTimeEpsilon >= duration ? duration : currentTime_;
    const float rate = Engine::EaseEvaluate(easeType, time, duration, 0.f, 0.f);
    if (Engine::GameObject* target = targetTF.Get())
        target->transform().SetPosition(GetNextPosition(rate));
    if (rate >= 1.f)
        OnMoveCompleted();
}

void MoveTween::OnMoveCompleted()
{
    BoardContext::Instance().onFixedUpdateEvent.Remove(token_);
    token_ = 0;
    // The completion may Init this move again (a path's next segment).
    std::function<void()> done = std::move(onCompleted);
    onCompleted = nullptr;
    if (done)
        done();
}

} // namespace MatchCore
