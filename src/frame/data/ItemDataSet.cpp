#include "frame/data/ItemDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void ItemDataSet::ReadJson(const nlohmann::json& document)
{
    ItemDataList = ReadRows<ItemData>(document, "ItemDataList");
}

void ItemDataSet::OnLoadFinished()
{
    ItemDataDict = IndexRows(ItemDataList, &ItemData::id);
}

void ItemDataSet::Release()
{
    ItemDataList.clear();
}

const ItemData* ItemDataSet::GetItemDataByID(int id) const
{
    return FindRow(ItemDataDict, id);
}

} // namespace GameDataModule
