#include "engine/tween/TweenEngine.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <exception>

namespace Engine {
namespace {
// After the ordinary update work of the frame (order 0).
constexpr int kHookOrder = 100;
} // namespace

TweenEngine::TweenEngine(Runtime& runtime)
    : time_(runtime.Get<Time>())
    , hooks_(runtime.Get<FrameHooks>())
{
    hook_ = hooks_.Add(FramePhase::Update, kHookOrder, [this] { Pass(); });
}

TweenEngine::~TweenEngine()
{
    hooks_.Remove(hook_);
    for (auto& tween : tweens_)
        tween->Release();
}

TweenEngine& TweenEngine::Instance()
{
    return Service<TweenEngine>();
}

std::shared_ptr<Tweener<float>> TweenEngine::Float(
    float from, float to, float duration, std::function<void(float)> onUpdate)
{
    return To<float>([from] { return from; }, std::move(onUpdate), to, duration);
}

std::shared_ptr<PathTweener> TweenEngine::Path(std::function<Vector3()> getter,
    std::function<void(Vector3)> setter, std::vector<Vector3> waypoints, float duration, PathType type,
    int resolution)
{
    auto tween = std::make_shared<PathTweener>(
        std::move(getter), std::move(setter), std::move(waypoints), duration, type, resolution);
    Add(tween);
    return tween;
}

std::shared_ptr<Sequence> TweenEngine::CreateSequence()
{
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

void TweenEngine::KillAll(bool complete)
{
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->nested_)
            tween->Kill(complete);
    }
}

int TweenEngine::Kill(TweenTarget target, bool complete)
{
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->active_ && !tween->nested_ && tween->target_ == target) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenEngine::Complete(TweenTarget target, bool withCallbacks)
{
    int completed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->active_ && !tween->nested_ && tween->target_ == target) {
            tween->Complete(withCallbacks);
            ++completed;
        }
    }
    return completed;
}

std::size_t TweenEngine::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active_ && !t->nested_; }));
}

void TweenEngine::Add(std::shared_ptr<Tween> tween)
{
    tween->createdFrame_ = time_.FrameCount();
    tweens_.push_back(std::move(tween));
}

void TweenEngine::Pass()
{
    const std::int64_t frame = time_.FrameCount();
    const double scaled = time_.DeltaTime();
    const double unscaled = time_.UnscaledDeltaTime();
    // Tweens made by the callbacks below go past `count` and wait for the next pass.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->active_ || tween->nested_ || tween->paused_ || tween->createdFrame_ == frame)
            continue;
        try {
            tween->Goto(tween->elapsed_ + (tween->unscaled_ ? unscaled : scaled), true);
        } catch (const std::exception& e) {
            Debug::LogError(
                std::string("TweenEngine: a tween callback threw: ") + e.what() + "; the tween is killed");
            tween->KillInternal(false);
        } catch (...) {
            Debug::LogError(
                "TweenEngine: a tween callback threw a non-standard exception; the tween is killed");
            tween->KillInternal(false);
        }
    }
    // Captures of ended tweens are dropped here, where no callback of theirs can be running.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
        if (tween->active_)
            return tween->nested_;
        tween->Release();
        return true;
    });
}

} // namespace Engine
