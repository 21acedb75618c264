/*
 * Plays child tweens and callbacks from one list of items, each with a start time on a shared
 * timeline. Building calls add items, remember the latest start for Join and stretch the duration,
 * and they work only until the Sequence starts. After that, Apply turns the position into a
 * timeline time, moves the children there with Goto and fires the callbacks between cursor_ and
 * that time. Loop starts set cursor_ back, and kill and release are passed on to the children.
 */
#include "engine/tween/Sequence.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>

namespace Engine {
namespace {
// Item times and the timeline length are summed in different precisions.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

Sequence::Sequence()
    : Tween(0.f)
{
    // The base default would bend the whole timeline; Linear leaves the children at their own
    // pace.
    SetEase(Ease::Linear);
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween)
{
    Place(LoopDuration(), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween)
{
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween)
{
    Place(std::max(0.f, atSeconds), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // lastStart_ is left alone, so a Join after an interval still lines up with the last item and
    // not with the gap.
    if (Editable("AppendInterval"))
        Grow(LoopDuration() + std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (!Editable("PrependInterval"))
        return *this;
    const float shift = std::max(0.f, seconds);
    for (Item& item : items_)
        item.start += shift;
    // Shifted along with the items, so a following Join still meets the item it belongs to.
    lastStart_ += shift;
    SetDuration(LoopDuration() + shift);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    return InsertCallback(LoopDuration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback)
{
    if (!Editable("InsertCallback"))
        return *this;
    const double at = std::max(0.f, atSeconds);
    items_.push_back(Item { at, nullptr, std::move(callback) });
    lastStart_ = at;
    Grow(at);
    return *this;
}

bool Sequence::Editable(const char* operation) const
{
    if (IsActive() && !IsStarted())
        return true;
    Debug::LogError(
        std::string("Sequence: ") + operation + " on a Sequence that has started or ended is ignored");
    return false;
}

void Sequence::Place(double start, std::shared_ptr<Tween> tween)
{
    if (!Editable("adding a tween"))
        return;
    // The elapsed_ test catches a tween that is still in its delay: it has not started, but part
    // of its time has already run.
    if (!tween || tween.get() == this || !tween->active_ || tween->nested_ || tween->started_
        || tween->elapsed_ > 0.0) {
        Debug::LogError(
            "Sequence: only a live tween that has not started and is in no Sequence can be added");
        return;
    }
    // This has to come before FullDuration below, which is infinite for an endless tween.
    if (tween->loops_ < 0) {
        Debug::LogWarning("Sequence: a nested tween cannot loop endlessly; it plays one loop");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    // The length includes delay and loops: a child with a delay of 1 and two loops of 2 seconds,
    // placed at 3, ends at 8. It is read only here, so set delay and loops before adding the
    // tween.
    const double end = start + tween->FullDuration();
    items_.push_back(Item { start, std::move(tween), {} });
    lastStart_ = start;
    Grow(end);
}

void Sequence::Grow(double end)
{
    if (end > LoopDuration())
        SetDuration(static_cast<float>(end));
}

void Sequence::Apply(float position, int loop, bool callbacks)
{
    const double length = LoopDuration();
    double t = position;
    if (EaseType() != Ease::Linear)
        t = std::clamp(
            static_cast<double>(EaseEvaluate(EaseType(), position, LoopDuration(), Overshoot(), Period()))
                * length,
            0.0, length);
    // Items are neither added nor removed once the Sequence runs, so indexes stay valid even when a
    // callback kills the Sequence; children are held while they run.
    if (Loops() == LoopType::Yoyo && loop % 2 == 1) {
        t = length - t;
        // The reverse order lets the item added first write last where several children animate
        // the same property.
        for (std::size_t i = items_.size(); i-- > 0 && IsActive();)
            if (std::shared_ptr<Tween> child = items_[i].tween)
                child->Goto(std::max(0.0, t - items_[i].start), false);
        cursor_ = t;
        return;
    }
    for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) {
        const Item& item = items_[i];
        if (item.tween) {
            // A child that lies ahead is not touched, because its first Goto could make it take
            // its start values too early.
            if (t + kTimeEpsilon >= item.start) {
                std::shared_ptr<Tween> child = item.tween;
                child->Goto(std::max(0.0, t - item.start), callbacks);
            }
        } else if (callbacks && cursor_ + kTimeEpsilon < item.start && item.start <= t + kTimeEpsilon) {
            Fire(item.callback);
        }
    }
    // Callbacks fire for times after the old cursor up to and including t, so one at 2 fires on
    // the step from 1.9 to 2 and not on the next. The starting value of -1 lets a callback at 0
    // fire.
    cursor_ = t;
}

void Sequence::BeginLoop(int loop)
{
    if (Loops() == LoopType::Yoyo)
        cursor_ = loop % 2 == 1 ? LoopDuration() : -1.0;
    else
        ResetToStart();
}

void Sequence::ResetToStart()
{
    // If one child moved an object from 0 to 5 and a later one from 5 to 9, the later one rewinds
    // to 5 first and the earlier one then leaves it at 0.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween)
            items_[i].tween->Rewind();
    cursor_ = -1.0;
}

void Sequence::Killed(bool callbacks)
{
    // KillInternal is used because the public Kill refuses nested tweens.
    for (Item& item : items_)
        if (item.tween)
            item.tween->KillInternal(callbacks);
}

void Sequence::ReleaseValues()
{
    // Others may still hold a child, so its captures are dropped explicitly before the list lets
    // go of it.
    for (Item& item : items_)
        if (item.tween)
            item.tween->Release();
    items_.clear();
}

} // namespace Engine
