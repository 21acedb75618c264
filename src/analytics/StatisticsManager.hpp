#pragma once

#include "analytics/IAnalyseManager.hpp"
#include "frame/runtime/MonoSingleton.hpp"
#include "frame/startup/IAnalyticsServices.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MatchCore::Statistics {

// The one place the game reports analytics through: each operation adds the player's user id,
// prepares the values and hands the event to every sink of AnalyseManagers in order, on the
// calling thread. Nothing is caught: a sink that throws keeps the event from the sinks after it.
// Lives on "MonoSingletons" for the whole run. Main thread only.
class StatisticsManager final : public MonoSingleton<StatisticsManager> {
public:
    // Builds the sink list, 0.2 s after launch. The game has no analytics sinks yet: the list is
    // emptied and the events are dropped.
    void Init();

    // Records the start of an attempt (whole seconds since 1970) and reports it. `preItemDict`:
    // item id -> booster kind name; ids 1-5 fill the slot of that number, -1 the ad slot (5)
    // unless id 5 is there; other ids are ignored and empty slots read "null".
    void EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict);
    // Reports the end of an attempt with its duration since the last EnterLevel and the stars the
    // profile holds for the level at this moment.
    void ExitLevel(int levelID, int assetID, LevelEndType endType, int remainStep,
        const std::vector<LevelTargetInfo>& levelTargets, int score);
    // Reports one booster use (or moves bought) to every sink as UseItem.
    void UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
        const std::vector<LevelTargetInfo>& levelTargets);

    // The sinks, in hand-over order.
    std::vector<std::shared_ptr<IAnalyseManager>> AnalyseManagers;

private:
    template <class Call> void HandOver(Call call);

    std::int64_t _startLevelTimeStamp = 0;
    const std::array<std::string, 5> _enterLevelItemSlotList { "booster_name_1", "booster_name_2",
        "booster_name_3", "booster_name_4", "booster_ad_item" };
};

} // namespace MatchCore::Statistics
