#include "frame/data/PrizeWheelGroupDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void PrizeWheelGroupDataSet::ReadJson(const nlohmann::json& document)
{
    PrizeWheelGroupDataList = ReadRows<PrizeWheelGroupData>(document, "PrizeWheelGroupDataList");
}

void PrizeWheelGroupDataSet::OnLoadFinished()
{
    PrizeWheelGroupDataDict = IndexRows(PrizeWheelGroupDataList, &PrizeWheelGroupData::id);
}

void PrizeWheelGroupDataSet::Release()
{
    PrizeWheelGroupDataList.clear();
}

const PrizeWheelGroupData* PrizeWheelGroupDataSet::GetPrizeWheelGroupDataByID(int id) const
{
    return FindRow(PrizeWheelGroupDataDict, id);
}

} // namespace GameDataModule
