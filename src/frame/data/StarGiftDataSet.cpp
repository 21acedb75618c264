#include "frame/data/StarGiftDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void StarGiftDataSet::ReadJson(const nlohmann::json& document)
{
    StarGiftDataList = ReadRows<StarGiftData>(document, "StarGiftDataList");
}

void StarGiftDataSet::OnLoadFinished()
{
    StarGiftDataDict = IndexRows(StarGiftDataList, &StarGiftData::id);
}

void StarGiftDataSet::Release()
{
    StarGiftDataList.clear();
}

const StarGiftData* StarGiftDataSet::GetRewardsDataByID(int id) const
{
    return FindRow(StarGiftDataDict, id);
}

} // namespace GameDataModule
