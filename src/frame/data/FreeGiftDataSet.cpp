#include "frame/data/FreeGiftDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void FreeGiftDataSet::ReadJson(const nlohmann::json& document)
{
    FreeGiftDataList = ReadRows<FreeGiftData>(document, "FreeGiftDataList");
}

void FreeGiftDataSet::OnLoadFinished()
{
    FreeGiftDataDict = IndexRows(FreeGiftDataList, &FreeGiftData::id);
}

void FreeGiftDataSet::Release()
{
    FreeGiftDataList.clear();
}

const FreeGiftData* FreeGiftDataSet::GetLevelDataByID(int id) const
{
    return FindRow(FreeGiftDataDict, id);
}

} // namespace GameDataModule
