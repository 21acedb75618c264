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
// calling thread. Each sink is called under its own guard: one that throws is logged and the
// sinks after it still get the event; nothing reaches the caller. Before Init no sink is there
// and events are dropped. Lives on "MonoSingletons" for the whole run. Main thread only.
class StatisticsManager final : public MonoSingleton<StatisticsManager> {
public:
    // Builds the sink list (event analytics, attribution, general analytics, server statistics)
    // and starts each with the analytics pseudonym of the game's own device identity, 0.2 s after
    // launch.
    void Init();

    // The login steps of start-up, with the start-up stopwatch's milliseconds.
    void GameStep_login_request_version(const std::string& timeStamp);
    void GameStep_login_request_userid(const std::string& timeStamp);
    void GameStep_login_request_hotfix(const std::string& timeStamp);
    void GameStep_login_request_information(const std::string& timeStamp);
    void GameStep_login_check_bundle(const std::string& timeStamp);
    void GameStep_login_load_resources(const std::string& timeStamp);
    void GameStep_login_finish_map(const std::string& timeStamp);
    void GameStep(const std::string& step, const std::string& timeStamp);
    // The account was just created; `duration` the login request's milliseconds.
    void Register(LoginType registerType, const std::string& duration);
    // After every login, with the profile's level, coins, diamonds, stars and lives.
    void Login(LoginType loginType, const std::string& duration);

    // Records the start of an attempt (whole seconds since 1970) and reports it. `preItemDict`:
    // item id -> booster kind name; ids 1-5 fill the slot of that number, -1 the ad slot (5)
    // unless id 5 is there; other ids are ignored and empty slots read "null".
    void EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict);
    // Reports the end of an attempt with its duration since the last EnterLevel (0 without one)
    // and the level's stars: those saved, or for a win those its score earns when more.
    void ExitLevel(int levelID, int assetID, LevelEndType endType, int remainStep,
        const std::vector<LevelTargetInfo>& levelTargets, int score);
    void GetLevelFinishReward(
        const std::string& userIdFromServer, int levelId, int levelAssetId, int packageId, bool isFullStar);
    // Reports one booster use (or moves bought) to every sink as UseItem.
    void UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
        const std::vector<LevelTargetInfo>& levelTargets);
    void StartGuide(int guideId);
    void FinishGuide(int guideId, GuideEndType endType);
    // Reaches no sink.
    void GetRandomItemInLevel(
        int levelAssetId, int levelId, const std::string& itemType, const std::string& userId);
    void CostCurrency(const CostCurrencyArgs& args);
    void EarnCurrency(const EarnCurrencyArgs& args);

    // The ad events, with the ad context below.
    void AdQuery(const std::string& origin, const std::string& type, const std::string& position);
    void AdImpression(const std::string& origin, const std::string& type, const std::string& position);
    void AdImpressionFinish(const std::string& origin, const std::string& type, const std::string& position,
        const std::string& result);
    void AdClick(const std::string& origin, const std::string& type, const std::string& position);
    void AdError(const std::string& origin, const std::string& type, const std::string& position,
        const std::string& errorCode);

    void PrizeWheelActivity(int rewardId, bool isAd);
    void SignInActivity(int rewardId, bool doubleAd);
    void FreeGiftActivity(int coinCount, int receiveTime);
    void StarGiftActivity(int rewardId);
    void BuyDecoration(int decorationID, int priceValue, int noncurrencyType, int status);
    void SetDecoration(int ornamentID, int priceValue, int noncurrencyType, int status);
    void EnterRoom(int RoomID);
    void OpenRoomList();

    // The ad context: the level being played and its asset id (-1 outside the level scene), and
    // the profile's current level.
    int _curLevelIdForStatistics() const;
    int _curAssetIdForStatistics() const;
    int _curMaxUnlockLevel() const;

    // The sinks, in hand-over order.
    std::vector<std::shared_ptr<IAnalyseManager>> AnalyseManagers;

private:
    template <class Call> void HandOver(const char* operation, Call call);

    std::int64_t _startLevelTimeStamp = 0;
    int enteredLevelId_ = -1;
    int enteredAssetId_ = -1;
    const std::array<std::string, 5> _enterLevelItemSlotList { "booster_name_1", "booster_name_2",
        "booster_name_3", "booster_name_4", "booster_ad_item" };
};

} // namespace MatchCore::Statistics
