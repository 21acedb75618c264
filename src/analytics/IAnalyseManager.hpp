#pragma once

#include "analytics/AnalyticsEnums.hpp"

#include <string>
#include <vector>

namespace MatchCore::Statistics {

using Text = std::string;
using TextArray = std::vector<std::string>;
using IntArray = std::vector<int>;

// One analytics sink of StatisticsManager's fan-out. Values arrive as the facade prepared them:
// the user id from the profile, numbers as decimal text where typed so, enumeration values as
// their member names. Called on the main thread, in the sink list's order.
class IAnalyseManager {
public:
    virtual ~IAnalyseManager() = default;

    // The login steps of start-up; `timeStamp` the start-up stopwatch's milliseconds.
    virtual void GameStep_login_request_version(const Text& timeStamp) = 0;
    virtual void GameStep_login_request_userid(const Text& timeStamp) = 0;
    virtual void GameStep_login_request_hotfix(const Text& timeStamp) = 0;
    virtual void GameStep_login_request_information(const Text& timeStamp) = 0;
    virtual void GameStep_login_check_bundle(const Text& timeStamp) = 0;
    virtual void GameStep_login_load_resources(const Text& timeStamp) = 0;
    virtual void GameStep_login_finish_map(const Text& timeStamp) = 0;
    virtual void GameStep(const Text& step, const Text& timeStamp) = 0;
    // Once, when the facade builds its sink list; `usrId` is the game's own device identity.
    virtual void Init(const Text& usrId) = 0;
    virtual void Register(const Text& userIdFromServer, LoginType registerType, const Text& duration) = 0;
    virtual void Login(const Text& userIdFromServer, const Text& maxLev, const Text& coinLeft,
        const Text& diamondLeft, const Text& starLeft, const Text& lifeLeft, const Text& duration)
        = 0;
    // A level attempt starts; `itemSlotInfoArr` names the five pre-level slots and
    // `withItemInfoArr` holds each slot's booster kind name or "null".
    virtual void EnterLevel(const Text& userIdFromServer, const Text& LevelID, const Text& assetID,
        const TextArray& itemSlotInfoArr, const TextArray& withItemInfoArr)
        = 0;
    // A level attempt ends; `duration` in whole seconds since EnterLevel.
    virtual void ExitLevel(const Text& userIdFromServer, const Text& levelID, const Text& assetID,
        const Text& endType, int remainStep, int duration, const TextArray& targetTypeArr,
        const IntArray& targetLeftArr, int score, int starCount)
        = 0;
    virtual void UseItem(const Text& userIdFromServer, const Text& itemName, int levelID, int assetID,
        int remainStep, const TextArray& targetTypeArr, const IntArray& targetLeftArr)
        = 0;
    virtual void CostCurrency(
        const Text& userIdFromServer, const Text& currencyType, int value, const Text& method)
        = 0;
    virtual void EarnCurrency(
        const Text& userIdFromServer, const Text& currencyType, int value, const Text& method)
        = 0;
    virtual void StartGuide(const Text& userIdFromServer, int guideId) = 0;
    virtual void FinishGuide(const Text& userIdFromServer, int guideId, const Text& endType) = 0;
    // The ad events; `curEnterLevelID` and `assetID` are -1 outside a level.
    virtual void AdQuery(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, int curEnterLevelID, int assetID, int maxUnlockLevelId)
        = 0;
    virtual void AdImpression(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, int curEnterLevelID, int assetID, int maxUnlockLevelId)
        = 0;
    virtual void AdImpressionFinish(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, const Text& result, int curEnterLevelID, int assetID, int maxUnlockLevelId)
        = 0;
    virtual void AdClick(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, int curEnterLevelID, int assetID, int maxUnlockLevelId)
        = 0;
    virtual void AdError(const Text& userIdFromServer, const Text& origion, const Text& type,
        const Text& position, const Text& errorCode, int curEnterLevelID, int assetID, int maxUnlockLevelId)
        = 0;
    virtual void GetRandomItemInLevel(int levelAssetId, int levelId, const Text& itemType, const Text& userId)
        = 0;
    virtual void PrizeWheelActivity(const Text& userIdFromServer, int rewardId, bool isAd) = 0;
    virtual void SignInActivity(const Text& userIdFromServer, int rewardId, bool doubleAd) = 0;
    virtual void FreeGiftActivity(const Text& userIdFromServer, int coinCount, int receiveTime) = 0;
    virtual void StarGiftActivity(const Text& userIdFromServer, int rewardId) = 0;
    virtual void GetLevelFinishReward(
        const Text& userIdFromServer, int levelId, int levelAssetId, int packageId, bool isFullStar)
        = 0;
    virtual void BuyDecoration(const Text& userIdFromServer, int decorationID, const Text& status,
        int priceValue, const Text& noncurrencyType)
        = 0;
    virtual void SetDecoration(const Text& userIdFromServer, int ornamentID, const Text& status,
        int priceValue, const Text& noncurrencyType)
        = 0;
    virtual void EnterRoom(const Text& userIdFromServer, int RoomID) = 0;
    virtual void OpenRoomList(const Text& userIdFromServer, int index) = 0;
};

} // namespace MatchCore::Statistics
