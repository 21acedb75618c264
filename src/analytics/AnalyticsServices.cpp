#include "analytics/AnalyticsServices.hpp"

#include "analytics/StatisticsManager.hpp"
#include "frame/runtime/LogManager.hpp"

using MatchCore::Statistics::StatisticsManager;

void AnalyticsServices::InitStatistics()
{
    StatisticsManager::Instance().Init();
}

void AnalyticsServices::ShowBannerAd(int /*adsId*/)
{
    LogManager::Log("ShowBannerAd");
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
