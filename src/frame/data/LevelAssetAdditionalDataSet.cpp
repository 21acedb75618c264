#include "frame/data/LevelAssetAdditionalDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void LevelAssetAdditionalDataSet::ReadJson(const nlohmann::json& document)
{
    LevelAssetAdditionalDataList = ReadRows<LevelAssetAdditionalData>(document,
        "LevelAssetAdditionalDataList", [](LevelAssetAdditionalData& row, const std::string& where) {
            KeepListsInStep(
                where, { "itemList", "itemProbabilityList" }, row.itemList, row.itemProbabilityList);
        });
}

void LevelAssetAdditionalDataSet::OnLoadFinished()
{
    LevelAssetAdditionalDataDict = IndexRows(LevelAssetAdditionalDataList, &LevelAssetAdditionalData::id);
}

void LevelAssetAdditionalDataSet::Release()
{
    LevelAssetAdditionalDataList.clear();
}

const LevelAssetAdditionalData* LevelAssetAdditionalDataSet::GetLevelAssetAdditionalDataByID(int id) const
{
    return FindRow(LevelAssetAdditionalDataDict, id);
}

} // namespace GameDataModule
