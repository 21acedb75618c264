#include "frame/data/GuideDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void GuideDataSet::ReadJson(const nlohmann::json& document)
{
    GuideDataList = ReadRows<GuideData>(document, "GuideDataList");
}

void GuideDataSet::OnLoadFinished()
{
    GuideDataDict = IndexRows(GuideDataList, &GuideData::id);
}

void GuideDataSet::Release()
{
    GuideDataList.clear();
}

const GuideData* GuideDataSet::GetGuideDataByID(int id) const
{
    return FindRow(GuideDataDict, id);
}

} // namespace GameDataModule
