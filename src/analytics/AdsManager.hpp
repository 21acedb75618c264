#pragma once

#include "analytics/AdsTypes.hpp"
#include "analytics/IAdsManager.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The one entry point for ads, a manager on "MonoSingletons". Windows ask it for a rewarded ad
// (a reward action and a close action) or an interstitial (a close action) of an ads-table row;
// the level scene asks it for the banner. It decides whether a placement is open, forwards the
// show to the ad-network sink, keeps the caller's actions until the sink reports, reports every ad
// step to analytics and raises the loading mask while a full-screen ad is on its way. Only one
// full-screen ad is pending at a time: a new show replaces the actions of the one before. Every
// show ends by running the close action once (after the reward, on a close, a failure or a
// time-out), so the caller's offer is never left waiting. Main thread only.
class AdsManager final : public MonoSingleton<AdsManager> {
public:
    using Action = std::function<void()>;

    // Placement ids (ads-table rows).
    static constexpr int GET_ITEM_WHEN_PRE_ENTER_LEVEL_ADS_ID = 1000;
    static constexpr int ADD_STEP_WHEN_FAIL_ADS_ID = 1001;
    static constexpr int ADD_LIFE_ADS_ID = 1002;
    static constexpr int ADD_COIN_ADS_ID = 1003;
    static constexpr int PRIZEWHEEL_ADS_ID = 1004;
    static constexpr int SIGNIN_ADS_ID = 1005;
    static constexpr int RANDOWM_REWARD_ITEM_ID = 1006;
    static constexpr int GET_PACKAGE_ON_LEVEL_FINISH_ADS_ID = 1007;
    static constexpr int LEVEL_FAIL_GIVE_UP_ADS = 2000;
    static constexpr int LEAVE_LEVEL_HALF_WAY_ADS = 2001;
    static constexpr int PASS_LEVEL_CLICK_NEXT_BTN_ADS_ID = 2002;
    static constexpr int SPLASH_ADS_ID = 3000;
    static constexpr int BANNER_ADS_ID = 5000;
    static constexpr int FEED_ADS_ID = 6000;

    // Makes the ad-network sink and starts it.
    void Init(IAdsManager::InitCallBack initCallBack = {});
    void PreLoadAds();
    IAdsManager* GetAdsManager() const;

    // The row of `adsID`, or nullptr (logged).
    static const GameDataModule::AdsData* GetAdsData(int adsID);
    // The placement is switched on, ads are on ("isOpenAds") and the player's current level has
    // reached the row's UnlockLevelId. False (logged) for an id without a row.
    bool CheckAdsIsUnlock(int adsID) const;
    // Not "isOpenAds".
    bool IsForceCloseAllAds() const;
    // "IsUseTestAds": the sink uses the test unit ids.
    bool IsUseTestAds() const;
    bool IsSuccessWatchRewardAds() const { return _isSuccessWatchRewardAds; }

    // Shows the rewarded ad of `adsData`. `getRewardAction` runs once when the player has watched
    // it; `closeAction` runs when it ends in any way. With ads off or no row only `closeAction` runs.
    void ShowRewardedAd(const GameDataModule::AdsData* adsData, Action getRewardAction, Action closeAction);
    // Shows the interstitial of `adsData`; `closedAction` runs once when it ends in any way, at once
    // with ads off or no row.
    void ShowInterstitialAd(const GameDataModule::AdsData* adsData, Action closedAction);
    void ShowBannerAd(const GameDataModule::AdsData* adsData);
    void ShowFeedAd(const GameDataModule::AdsData* adsData);
    void ShowSplashAd(IAdsManager::FinishCallBack finishCallBack, const std::string& type);
    void ResetParams();

    // Outcomes reported by the sink.
    void OnQueryAd(AdsOrigin origin, const GameDataModule::AdsData& adsData);
    void OnShowAd(AdsOrigin origin, const GameDataModule::AdsData& adsData);
    void OnShowAdFinish(AdsOrigin origin, const GameDataModule::AdsData& adsData, const std::string& result);
    void OnAdClick(AdsOrigin origin, const GameDataModule::AdsData& adsData);
    void OnAdError(AdsOrigin origin, const GameDataModule::AdsData& adsData, const std::string& errorCode);
    void CloseOneAds(AdsType adsType);
    void GetRewardAdsReward();

    bool ShowingAds = false;

private:
    void RunCloseAction();

    std::vector<std::unique_ptr<IAdsManager>> _adsManagerList;
    bool _isSuccessWatchRewardAds = false;
    Action _closeAction;
    Action _getRewardAction;
};
