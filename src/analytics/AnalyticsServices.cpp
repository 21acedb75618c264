/*
 * Forwards calls from the frame and the level flow to the managers that do the work: statistics
 * and login steps to StatisticsManager, ads to AdsManager, remote configuration to
 * GeneralAnalyticsManager. It keeps no state itself. InitAds has to run before the other ad calls,
 * because AdsManager has no sink to pass them to until then.
 */
#include "analytics/AnalyticsServices.hpp"

#include "analytics/AdsManager.hpp"
#include "analytics/GeneralAnalyticsManager.hpp"
#include "analytics/StatisticsManager.hpp"
#include "backend/GameVersionController.hpp"

using MatchCore::Statistics::StatisticsManager;

void AnalyticsServices::InitStatistics()
{
    StatisticsManager::Instance().Init();
}

void AnalyticsServices::InitAds()
{
    // Init gets its empty default callback, so nothing here is told when the ad network has
    // started.
    AdsManager::Instance().Init();
}

void AnalyticsServices::PreLoadAds()
{
    AdsManager::Instance().PreLoadAds();
}

void AnalyticsServices::ShowBannerAd(int adsId)
{
    // An id without a row comes back as nullptr, which ShowBannerAd skips, so the only trace of it
    // is in the log.
    AdsManager::Instance().ShowBannerAd(AdsManager::GetAdsData(adsId));
}

bool AnalyticsServices::SplashAdsWanted()
{
    const auto& version = GameVersionController::VersionInfo();
    // Missing version information counts as wanting splash ads, and testing for it first guards
    // the dereference. With the information there, server type 2 alone says no.
    return !version || version->serverType != 2;
}

void AnalyticsServices::ShowSplashAd(std::function<void()> finishCallBack, const std::string& position)
{
    // The position travels on as the sink's `type` argument.
    AdsManager::Instance().ShowSplashAd(std::move(finishCallBack), position);
    // Preloading follows at once and does not wait for the splash ad's finish callback.
    AdsManager::Instance().PreLoadAds();
}

std::optional<std::string> AnalyticsServices::RemoteConfig(const std::string& key)
{
    return MatchCore::Statistics::GeneralAnalyticsManager::RemoteConfig(key);
}

void AnalyticsServices::Register(int loginType, const std::string& duration)
{
    // The cast checks nothing: 3 becomes Guest, while a number without a member stays as it is and
    // is later named by its digits.
    StatisticsManager::Instance().Register(static_cast<LoginType>(loginType), duration);
}

void AnalyticsServices::Login(int loginType, const std::string& duration)
{
    StatisticsManager::Instance().Login(static_cast<LoginType>(loginType), duration);
}

void AnalyticsServices::EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict)
{
    StatisticsManager::Instance().EnterLevel(levelID, assetID, preItemDict);
}

void AnalyticsServices::ExitLevel(int levelID, int assetID, MatchCore::Statistics::LevelEndType endType,
    int remainStep, const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets, int score)
{
    StatisticsManager::Instance().ExitLevel(levelID, assetID, endType, remainStep, levelTargets, score);
}

void AnalyticsServices::UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
    const std::vector<MatchCore::Statistics::LevelTargetInfo>& levelTargets)
{
    StatisticsManager::Instance().UseItemInLevel(itemName, levelId, assetID, remainStep, levelTargets);
}

// This and the six login steps after it pass the time stamp on unchanged, each to the
// StatisticsManager method of the same name.
void AnalyticsServices::GameStep_login_request_version(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_request_version(timeStamp);
}
void AnalyticsServices::GameStep_login_request_userid(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_request_userid(timeStamp);
}
void AnalyticsServices::GameStep_login_request_hotfix(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_request_hotfix(timeStamp);
}
void AnalyticsServices::GameStep_login_request_information(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_request_information(timeStamp);
}
void AnalyticsServices::GameStep_login_check_bundle(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_check_bundle(timeStamp);
}
void AnalyticsServices::GameStep_login_load_resources(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_load_resources(timeStamp);
}
void AnalyticsServices::GameStep_login_finish_map(const std::string& timeStamp)
{
    StatisticsManager::Instance().GameStep_login_finish_map(timeStamp);
}
