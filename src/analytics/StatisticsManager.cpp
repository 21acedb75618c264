#include "analytics/StatisticsManager.hpp"

#include "backend/PersistantData.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/Tools.hpp"

namespace MatchCore::Statistics {

namespace {

const char* EndTypeName(LevelEndType endType)
{
    switch (endType) {
    case LevelEndType::Success:
        return "Success";
    case LevelEndType::Fail:
        return "Fail";
    case LevelEndType::UnCompleted:
        break;
    }
    return "UnCompleted";
}

int SavedStars(int levelID)
{
    const auto& levels = PersistantData::levelDataDict();
    const auto it = levels.find(levelID);
    return it == levels.end() ? 0 : it->second.levelStar;
}

struct GoalArrays {
    std::vector<std::string> types;
    std::vector<int> left;
};

GoalArrays Goals(const std::vector<LevelTargetInfo>& levelTargets)
{
    GoalArrays goals;
    for (const LevelTargetInfo& target : levelTargets) {
        goals.types.push_back(target.targetType);
        goals.left.push_back(target.targetLeft);
    }
    return goals;
}

} // namespace

// The count is read on each pass: a sink may change the list while it is called.
template <class Call> void StatisticsManager::HandOver(Call call)
{
    if (Tools::IsEditorEnvironment())
        return;
    for (std::size_t i = 0; i < AnalyseManagers.size(); ++i)
        call(*AnalyseManagers[i]);
}

void StatisticsManager::Init()
{
    if (Tools::IsEditorEnvironment())
        return;
    AnalyseManagers.clear();
}

void StatisticsManager::EnterLevel(int levelID, int assetID, const std::map<int, std::string>& preItemDict)
{
    std::vector<std::string> slots(_enterLevelItemSlotList.size(), "null");
    if (const auto ad = preItemDict.find(-1); ad != preItemDict.end())
        slots[4] = ad->second;
    for (int key = 1; key <= 5; ++key) {
        if (const auto it = preItemDict.find(key); it != preItemDict.end())
            slots[static_cast<std::size_t>(key - 1)] = it->second;
    }
    _startLevelTimeStamp = Tools::ConvertDateTimeToLong(DateTime::Now());
    const std::vector<std::string> slotNames(_enterLevelItemSlotList.begin(), _enterLevelItemSlotList.end());
    HandOver([&](IAnalyseManager& sink) {
        sink.EnterLevel(
            PersistantData::userId(), std::to_string(levelID), std::to_string(assetID), slotNames, slots);
    });
}

void StatisticsManager::ExitLevel(int levelID, int assetID, LevelEndType endType, int remainStep,
    const std::vector<LevelTargetInfo>& levelTargets, int score)
{
    const auto duration
        = static_cast<int>(Tools::ConvertDateTimeToLong(DateTime::Now()) - _startLevelTimeStamp);
    const int starCount = SavedStars(levelID);
    const GoalArrays goals = Goals(levelTargets);
    HandOver([&](IAnalyseManager& sink) {
        sink.ExitLevel(PersistantData::userId(), std::to_string(levelID), std::to_string(assetID),
            EndTypeName(endType), remainStep, duration, goals.types, goals.left, score, starCount);
    });
}

void StatisticsManager::UseItemInLevel(const std::string& itemName, int levelId, int assetID, int remainStep,
    const std::vector<LevelTargetInfo>& levelTargets)
{
    const GoalArrays goals = Goals(levelTargets);
    HandOver([&](IAnalyseManager& sink) {
        sink.UseItem(
            PersistantData::userId(), itemName, levelId, assetID, remainStep, goals.types, goals.left);
    });
}

} // namespace MatchCore::Statistics
