#include "frame/data/AdsDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void AdsDataSet::ReadJson(const nlohmann::json& document)
{
    AdsDataList = ReadRows<AdsData>(document, "AdsDataList");
}

void AdsDataSet::OnLoadFinished()
{
    AdsDataDict = IndexRows(AdsDataList, &AdsData::ID);
}

void AdsDataSet::Release()
{
    AdsDataList.clear();
}

const AdsData* AdsDataSet::GetAdsDataByID(int id) const
{
    return FindRow(AdsDataDict, id);
}

} // namespace GameDataModule
