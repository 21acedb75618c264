/*
 * Reads the goals of every board of the running level from the board context and shapes them for
 * display or for analytics. The display list merges equal kinds across boards, while the analytics
 * list keeps one entry per goal. The difficulty used for skins comes from the level table instead
 * and needs no running board.
 */
#include "ui/LevelTargetText.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/goals/FieldTargetCounter.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataSet.hpp"

#include <algorithm>

namespace HotfixModule {

std::vector<std::pair<int, int>> LevelTargetText::CurrentGoalList()
{
    std::vector<std::pair<int, int>> goals;
    for (const auto* field : MatchCore::BoardContext::Instance().LevelTargetCounter().GetAllFieldTargets())
        for (const auto& target : field->CurrentLevelTargets()) {
            const int kind = static_cast<int>(target.LevelTargetType());
            // Clamped before summing, so an overshot goal can't eat into another board's: 5 and -1
            // of one kind give 5, not 4.
            const int count = std::max(target.CurrentTargetCount(), 0);
            const auto it = std::find_if(
                goals.begin(), goals.end(), [kind](const auto& entry) { return entry.first == kind; });
            // A kind with nothing left still gets its entry with count 0, which lets a window show
            // it as done.
            if (it == goals.end())
                goals.emplace_back(kind, count);
            else
                it->second += count;
        }
    return goals;
}

std::vector<MatchCore::Statistics::LevelTargetInfo> LevelTargetText::AnalyticsGoals()
{
    std::vector<MatchCore::Statistics::LevelTargetInfo> goals;
    // Counts go out as they are, neither merged nor clamped, so the same kind may appear several
    // times.
    for (const auto* field : MatchCore::BoardContext::Instance().LevelTargetCounter().GetAllFieldTargets())
        for (const auto& target : field->CurrentLevelTargets())
            goals.push_back({ MatchCore::EnumName(target.LevelTargetType()), target.CurrentTargetCount() });
    return goals;
}

int LevelTargetText::SkinDifficulty(int levelId)
{
    const auto* row
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::LevelDataSet>().GetLevelDataByID(
            levelId);
    return row ? row->difficulty : 1;
}

} // namespace HotfixModule
