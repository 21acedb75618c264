#pragma once

#include "frame/startup/IAnalyticsServices.hpp"

// The analytics subsystem's answers to the frame and the level flow, over StatisticsManager. The
// ads and the remote configuration have no service behind them yet: the banner only writes
// "ShowBannerAd" to the log and no remote value is known.
class AnalyticsServices final : public IAnalyticsServices {
public:
    void InitStatistics() override;
    void InitAds() override { }
    void PreLoadAds() override { }
    void ShowBannerAd(int adsId) override;
    std::optional<std::string> RemoteConfig(const std::string& /*key*/) override { return std::nullopt; }
    void EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict) override;
    void ExitLevel(int levelID, int assetID, MatchCore::Statistics::LevelEndType endType, int remainStep,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets, int score) override;
    void UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
        const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets) override;
};
