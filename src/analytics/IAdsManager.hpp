#pragma once

#include "frame/data/AdsDataSet.hpp"

#include <functional>
#include <string>

// One ad-network sink of AdsManager: it shows the ads of ads-table rows and reports each outcome
// back through AdsManager's callbacks. Main thread only.
class IAdsManager {
public:
    using InitCallBack = std::function<void()>;
    using FinishCallBack = std::function<void()>;

    virtual ~IAdsManager() = default;

    virtual void Init(InitCallBack initCallBack) = 0;
    virtual void PreLoadAds() = 0;
    virtual void ShowSplashAd(FinishCallBack finishCallBack, const std::string& type) = 0;
    virtual void ShowRewardedAd(const GameDataModule::AdsData& adsData) = 0;
    virtual void ShowInterstitialAd(const GameDataModule::AdsData& adsData) = 0;
    virtual void ShowFeedAd(const GameDataModule::AdsData& adsData) = 0;
    virtual void ShowBannerAd(const GameDataModule::AdsData& adsData) = 0;
    virtual void CloseFeedAd() = 0;
};
