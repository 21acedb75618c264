#pragma once

#include "engine/tween/Tween.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A tween made of other tweens and callbacks placed on one timeline. The Sequence drives what it
// holds: a tween added to it leaves the TweenEngine and can no longer be paused, killed or
// completed on its own. Only tweens that have not started may be added, and only before the
// Sequence itself starts; anything else is logged as an error and ignored. Made by
// TweenEngine::CreateSequence; its default ease is Linear.
//
// Each nested tween takes its start values when the Sequence first reaches it, so tweens appended
// on one object chain from where the previous one left it. Items reached in the same update run in
// the order they were added; a callback at time t runs when the Sequence passes t. Restart loops
// put the nested tweens back to their start values (the earliest added last, so it wins);
// Yoyo loops play the timeline backwards without nested callbacks; Incremental counts as Restart.
// Killing a Sequence kills what it holds.
class Sequence final : public Tween {
public:
    Sequence();

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start time of the item added last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // At `atSeconds` from the start of the timeline.
    Sequence& Insert(float atSeconds, std::shared_ptr<Tween> tween);
    // Lengthens the timeline by `seconds` at its end.
    Sequence& AppendInterval(float seconds);
    // Moves everything `seconds` later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween; // or
        Callback callback;
    };

    bool Editable(const char* operation) const;
    void Place(double start, std::shared_ptr<Tween> tween);
    void Grow(double end);

    void Apply(float position, int loop, bool callbacks) override;
    void BeginLoop(int loop) override;
    void ResetToStart() override;
    void Killed(bool callbacks) override;
    void ReleaseValues() override;

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double cursor_ = -1.0; // the timeline position last shown in this loop; -1 before its start
};

} // namespace Engine
