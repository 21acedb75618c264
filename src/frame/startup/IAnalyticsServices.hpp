#pragma once

#include <functional>
#include <optional>
#include <string>

// What the frame asks of the analytics-and-ads subsystem, which registers its implementation at
// start-up (ServiceSlot<IAnalyticsServices>). Main thread only.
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
    // The general analytics sink's remote-configuration value of `key` as text, or none.
    virtual std::optional<std::string> RemoteConfig(const std::string& key) = 0;
};
