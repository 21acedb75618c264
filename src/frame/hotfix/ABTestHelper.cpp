#include "frame/hotfix/ABTestHelper.hpp"

#include "frame/data/GameDataCache.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/data/LevelDataABTestSet.hpp"
#include "frame/data/LevelDataSet.hpp"

namespace HotfixModule {
namespace {

void Replace(GameDataModule::LevelDataSet& levels, const GameDataModule::LevelDataABTestSet& abLevels)
{
    levels.LevelDataList = abLevels.LevelDataABTestList;
    levels.OnLoadFinished();
}

} // namespace

void ABTestHelper::ReplaceLevelDataForABTest()
{
    using namespace GameDataModule;
    Replace(GameDataManager::GetBaseDataSet<LevelDataSet>(),
        GameDataManager::GetBaseDataSet<LevelDataABTestSet>());
    Replace(GameDataCache::GetDataSet<LevelDataSet>(), GameDataCache::GetDataSet<LevelDataABTestSet>());
}

} // namespace HotfixModule
