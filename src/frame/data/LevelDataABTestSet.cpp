#include "frame/data/LevelDataABTestSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void LevelDataABTestSet::ReadJson(const nlohmann::json& document)
{
    LevelDataABTestList = ReadRows<LevelData>(document, "LevelDataABTestList");
}

void LevelDataABTestSet::OnLoadFinished()
{
    LevelDataABTestDict = IndexRows(LevelDataABTestList, &LevelData::id);
}

void LevelDataABTestSet::Release()
{
    LevelDataABTestList.clear();
}

const LevelData* LevelDataABTestSet::GetLevelDataByID(int id) const
{
    return FindRow(LevelDataABTestDict, id);
}

} // namespace GameDataModule
