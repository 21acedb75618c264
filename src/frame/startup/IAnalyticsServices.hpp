#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MatchCore::Statistics {

// How a level attempt ended, as analytics reports it.
enum class LevelEndType : int {
    UnCompleted = 0,
    Success = 1,
    Fail = 2,
};

// One goal of the level as analytics reports it: the goal kind's member name (a LevelTargetType
// name) and how many are still to collect.
struct LevelTargetInfo {
    std::string targetType;
    int targetLeft = 0;
};

} // namespace MatchCore::Statistics

// What the frame asks of the analytics-and-ads subsystem, which registers its implementation at
// start-up (ServiceSlot<IAnalyticsServices>). The level reports hand every board's goals, in board
// order, and booster kinds by their ItemEffectType member names. Main thread only.
class IAnalyticsServices {
public:
    virtual ~IAnalyticsServices() = default;

    // StatisticsManager.Init: builds the analytics sinks; 0.2 s after launch, before the chain.
    virtual void InitStatistics() = 0;
    // AdsManager.Init without callback, AdsManager.PreLoadAds and AdsManager.ShowBannerAd of the
    // ads-table row `adsId`.
    virtual void InitAds() = 0;
    virtual void PreLoadAds() = 0;
    virtual void ShowBannerAd(int adsId) = 0;
    // Splash ads are wanted: the chosen server is not of type 2. None without an ads manager.
    virtual bool SplashAdsWanted() { return false; }
    // AdsManager.ShowSplashAd at `position` with `finishCallBack`, then AdsManager.PreLoadAds.
    virtual void ShowSplashAd(std::function<void()> /*finishCallBack*/, const std::string& /*position*/) { }
    // The general analytics sink's remote-configuration value of `key` as text, or none.
    virtual std::optional<std::string> RemoteConfig(const std::string& key) = 0;

    // StatisticsManager.Register and Login, for the login reply handler: `loginType` a LoginType
    // value (4: the machine code), `duration` the login request's milliseconds as decimal text.
    virtual void Register(int /*loginType*/, const std::string& /*duration*/) { }
    virtual void Login(int /*loginType*/, const std::string& /*duration*/) { }

    // StatisticsManager.EnterLevel: an attempt at `levelID` (level file `assetID`) starts, with the
    // pre-level boosters chosen for it (item id, -1 for the ad-funded one -> booster kind name).
    // Starts the attempt's duration.
    virtual void EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict) = 0;
    // StatisticsManager.ExitLevel: the attempt ends; `remainStep` the moves left (at the win for a
    // Success), `score` the level's current score.
    virtual void ExitLevel(int levelID, int assetID, MatchCore::Statistics::LevelEndType endType,
        int remainStep, const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets, int score)
        = 0;
    // StatisticsManager.UseItemInLevel: one booster use (or bought moves) named `itemName`.
    virtual void UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets)
        = 0;
};
