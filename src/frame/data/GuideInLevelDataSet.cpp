#include "frame/data/GuideInLevelDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void GuideInLevelDataSet::ReadJson(const nlohmann::json& document)
{
    GuideInLevelDataList = ReadRows<GuideInLevelData>(document, "GuideInLevelDataList");
}

void GuideInLevelDataSet::OnLoadFinished()
{
    GuideInLevelDataDict = IndexRows(GuideInLevelDataList, &GuideInLevelData::id);
    AllLevelStartGuideDataDict.clear();
    for (const GuideInLevelData& row : GuideInLevelDataList)
        AllLevelStartGuideDataDict.try_emplace(row.levelID, row);
}

void GuideInLevelDataSet::Release()
{
    GuideInLevelDataList.clear();
}

const GuideInLevelData* GuideInLevelDataSet::GetGuideInLevelDataByID(int id) const
{
    return FindRow(GuideInLevelDataDict, id);
}

} // namespace GameDataModule
