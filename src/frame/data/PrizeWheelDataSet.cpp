#include "frame/data/PrizeWheelDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void PrizeWheelDataSet::ReadJson(const nlohmann::json& document)
{
    PrizeWheelDataList = ReadRows<PrizeWheelData>(
        document, "PrizeWheelDataList", [](PrizeWheelData& row, const std::string& where) {
            KeepListsInStep(where, { "iconList", "packageIDList", "weightList" }, row.iconList,
                row.packageIDList, row.weightList);
        });
}

void PrizeWheelDataSet::OnLoadFinished()
{
    PrizeWheelDataDict = IndexRows(PrizeWheelDataList, &PrizeWheelData::id);
}

void PrizeWheelDataSet::Release()
{
    PrizeWheelDataList.clear();
}

const PrizeWheelData* PrizeWheelDataSet::GetPrizeWheelDataByID(int id) const
{
    return FindRow(PrizeWheelDataDict, id);
}

} // namespace GameDataModule
