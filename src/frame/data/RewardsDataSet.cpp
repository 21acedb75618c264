#include "frame/data/RewardsDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void RewardsDataSet::ReadJson(const nlohmann::json& document)
{
    RewardsDataList = ReadRows<RewardsData>(document, "RewardsDataList");
}

void RewardsDataSet::OnLoadFinished()
{
    RewardsDataDict = IndexRows(RewardsDataList, &RewardsData::id);
}

void RewardsDataSet::Release()
{
    RewardsDataList.clear();
}

const RewardsData* RewardsDataSet::GetRewardsDataByID(int id) const
{
    return FindRow(RewardsDataDict, id);
}

} // namespace GameDataModule
