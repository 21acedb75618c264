#pragma once

#include <string>
#include <vector>

namespace MatchCore::Statistics {

// One analytics sink of StatisticsManager's fan-out. Values arrive as the facade prepared them:
// the user id from the profile, numbers as decimal text where typed so, enumeration values as
// their member names. Called on the main thread, in the sink list's order.
class IAnalyseManager {
public:
    virtual ~IAnalyseManager() = default;

    // Once, when the facade builds its sink list; `usrId` is the device identifier.
    virtual void Init(const std::string& usrId) = 0;
    // A level attempt starts; `itemSlotInfoArr` names the five pre-level slots and
    // `withItemInfoArr` holds each slot's booster kind name or "null".
    virtual void EnterLevel(const std::string& userIdFromServer, const std::string& LevelID,
        const std::string& assetID, const std::vector<std::string>& itemSlotInfoArr,
        const std::vector<std::string>& withItemInfoArr)
        = 0;
    // A level attempt ends; `duration` in whole seconds since EnterLevel, `starCount` the stars
    // saved for the level when the call is made.
    virtual void ExitLevel(const std::string& userIdFromServer, const std::string& levelID,
        const std::string& assetID, const std::string& endType, int remainStep, int duration,
        const std::vector<std::string>& targetTypeArr, const std::vector<int>& targetLeftArr, int score,
        int starCount)
        = 0;
    // One booster use in a level.
    virtual void UseItem(const std::string& userIdFromServer, const std::string& itemName, int levelID,
        int assetID, int remainStep, const std::vector<std::string>& targetTypeArr,
        const std::vector<int>& targetLeftArr)
        = 0;
};

} // namespace MatchCore::Statistics
