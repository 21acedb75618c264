/*
 * Declares the single object that serves two interfaces, the general analytics services and the
 * login steps. AnalyticsTypes registers one shared instance for both, so a member added here would
 * be seen through either slot.
 */
#pragma once

#include "frame/localui/ILoginStepAnalytics.hpp"
#include "frame/startup/IAnalyticsServices.hpp"

// The analytics subsystem's answers to the frame and the level flow, over StatisticsManager, the
// general analytics sink's remote configuration and AdsManager.
class AnalyticsServices final : public IAnalyticsServices, public ILoginStepAnalytics {
public:
    void InitStatistics() override;
    // Call this before the other ad methods; a second call builds the ad sinks anew.
    void InitAds() override;
    void PreLoadAds() override;
    // Shows nothing when the id has no row, the placement is closed or the player's level is too
    // low.
    void ShowBannerAd(int adsId) override;
    bool SplashAdsWanted() override;
    // Also asks the ad manager to preload, so callers need no separate PreLoadAds after it.
    void ShowSplashAd(std::function<void()> finishCallBack, const std::string& position) override;
    std::optional<std::string> RemoteConfig(const std::string& key) override;
    // `loginType` is the number of a LoginType member, such as 1 for UserName.
    void Register(int loginType, const std::string& duration) override;
    void Login(int loginType, const std::string& duration) override;
    void EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict) override;
    void ExitLevel(int levelID, int assetID, MatchCore::Statistics::LevelEndType endType, int remainStep,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets, int score) override;
    void UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets) override;

    void GameStep_login_request_version(const std::string& timeStamp) override;
    void GameStep_login_request_userid(const std::string& timeStamp) override;
    void GameStep_login_request_hotfix(const std::string& timeStamp) override;
    void GameStep_login_request_information(const std::string& timeStamp) override;
    void GameStep_login_check_bundle(const std::string& timeStamp) override;
    void GameStep_login_load_resources(const std::string& timeStamp) override;
    void GameStep_login_finish_map(const std::string& timeStamp) override;
};
