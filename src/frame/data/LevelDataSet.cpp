#include "frame/data/LevelDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void LevelDataSet::ReadJson(const nlohmann::json& document)
{
    LevelDataList = ReadRows<LevelData>(document, "LevelDataList");
}

void LevelDataSet::OnLoadFinished()
{
    LevelDataDict = IndexRows(LevelDataList, &LevelData::id);
}

void LevelDataSet::Release()
{
    LevelDataList.clear();
}

const LevelData* LevelDataSet::GetLevelDataByID(int id) const
{
    return FindRow(LevelDataDict, id);
}

} // namespace GameDataModule
