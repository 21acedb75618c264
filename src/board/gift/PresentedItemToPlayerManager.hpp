#pragma once

#include "engine/bus/MessageBus.hpp"
#include "frame/runtime/Singleton.hpp"

#include <vector>

namespace MatchCore {

// Offers a free booster to a player who keeps failing a level: when the moves left fall to the
// level's gift rule's number, in Playing, after enough failures and a percentage roll, one item
// of the rule is drawn by weight and RandomRewardItemInLevel is sent with its id (the HUD hands
// it over). The rolls use the engine's global random source. A service of the current Runtime;
// main thread only.
class PresentedItemToPlayerManager final : public Singleton<PresentedItemToPlayerManager> {
public:
    void Init() { }
    // Starts listening to UpdateLevelLimit; a second call while listening changes nothing.
    void OnEnterLevel();
    // Stops listening.
    void OnFinishLevel();
    bool IsListening() const { return listener_ != 0; }

    // A position of `itemList` drawn with `weights` (one copy per unit of weight); -1, logged,
    // when the weights are empty, shorter than the list or all 0 (a negative weight counts 0).
    static int GetItemIdByProbability(const std::vector<int>& itemList, const std::vector<int>& weights);

private:
    void OnLevelLimitedChanged();

    Engine::MessageBus::ListenerId listener_ = 0;
};

} // namespace MatchCore
