#include "board/gift/PresentedItemToPlayerManager.hpp"

#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/core/Random.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelAssetAdditionalDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/Tools.hpp"

#include <string>

namespace MatchCore {

void PresentedItemToPlayerManager::OnEnterLevel()
{
    if (listener_ != 0)
        return;
    listener_ = Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::UpdateLevelLimit, [this](const std::any&) { OnLevelLimitedChanged(); });
}

void PresentedItemToPlayerManager::OnFinishLevel()
{
    if (listener_ == 0)
        return;
    Engine::MessageBus::Instance().RemoveListener(Native::GameEvent::UpdateLevelLimit, listener_);
    listener_ = 0;
}

void PresentedItemToPlayerManager::OnLevelLimitedChanged()
{
    CoreManager& core = CoreManager::Instance();
    if (!core.CurrentLevelData())
        return;
    const GameDataModule::LevelAssetAdditionalData* rule
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::LevelAssetAdditionalDataSet>()
              .GetLevelAssetAdditionalDataByID(core.CurrentLevelData()->LevelID);
    if (!rule || !core.GameIsPlaying() || core.Limit() != rule->remainStepLimit
        || core.GetFailedCount() < rule->failCount || !Tools::JudgeProbability(rule->probabilityOfOccurrence))
        return;
    const int index = GetItemIdByProbability(rule->itemList, rule->itemProbabilityList);
    if (index < 0) {
        LogManager::LogWarning("In-level gift of level asset " + std::to_string(rule->id)
            + ": its item weights give nothing to draw; no gift");
        return;
    }
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::RandomRewardItemInLevel, rule->itemList[static_cast<std::size_t>(index)]);
}

int PresentedItemToPlayerManager::GetItemIdByProbability(
    const std::vector<int>& itemList, const std::vector<int>& weights)
{
    if (itemList.empty() || weights.size() < itemList.size())
        return -1;
    std::vector<int> positions;
    for (std::size_t i = 0; i < itemList.size(); ++i)
        for (int copy = 0; copy < weights[i]; ++copy)
            positions.push_back(static_cast<int>(i));
    if (positions.empty())
        return -1;
    return positions[static_cast<std::size_t>(
        Engine::Random::Instance().Range(0, static_cast<int>(positions.size())))];
}

} // namespace MatchCore
