#include "frame/data/ItemSetDataSet.hpp"

#include "frame/data/DataSetReader.hpp"
#include "frame/runtime/LogManager.hpp"

namespace GameDataModule {

void ItemSetDataSet::ReadJson(const nlohmann::json& document)
{
    ItemSetDataList = ReadRows<ItemSetData>(document, "ItemSetDataList");
}

void ItemSetDataSet::OnLoadFinished()
{
    ItemSetDataDict = IndexRows(ItemSetDataList, &ItemSetData::id);
    indexed_ = true;
}

void ItemSetDataSet::Release()
{
    ItemSetDataList.clear();
}

const ItemSetData* ItemSetDataSet::GetItemSetDataByID(int id) const
{
    if (!indexed_) {
        LogManager::LogError("ItemSetDataDict == null");
        return nullptr;
    }
    return FindRow(ItemSetDataDict, id);
}

} // namespace GameDataModule
