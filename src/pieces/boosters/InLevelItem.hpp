#pragma once

#include "board/level/BaseItem.hpp"

#include <functional>
#include <memory>

namespace MatchCore {

class BasePropAction;

// A booster armed from the HUD and aimed at the board. Its timed steps run on a step runner that
// holds the board, with the booster itself, from ActionStart until ActionFinish and every step it
// scheduled (a push, a rocket) has run.
class InLevelItem : public BaseItem {
public:
    InLevelItem();
    ItemEffectType ItemType() const override { return ItemEffectType::None; }
    // Pays (BaseItem), reports the use to the statistics with the kind's name, sends
    // UseItemInLevelFinish with the kind, unlocks the booster bar and starts the board-at-rest
    // check with its interval and its end-of-turn work.
    void Finish() override;
    void ActionStart() override;
    void ActionFinish() override;

protected:
    // Runs `action` after `delay` game seconds (at once for 0 or less) on the step runner.
    void DelayToDo(float delay, std::function<void()> action);
    BasePropAction& Steps() { return *steps_; }

private:
    std::shared_ptr<BasePropAction> steps_;
};

} // namespace MatchCore
