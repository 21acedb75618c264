#include "frame/data/ContinueGameItemDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void ContinueGameItemDataSet::ReadJson(const nlohmann::json& document)
{
    ContinueGameItemDataList = ReadRows<ContinueGameItemData>(document, "ContinueGameItemDataList");
}

void ContinueGameItemDataSet::OnLoadFinished()
{
    ContinueGameItemDataDict = IndexRows(ContinueGameItemDataList, &ContinueGameItemData::id);
}

void ContinueGameItemDataSet::Release()
{
    ContinueGameItemDataList.clear();
}

const ContinueGameItemData* ContinueGameItemDataSet::GetContinueGameItemDataByID(int id) const
{
    return FindRow(ContinueGameItemDataDict, id);
}

} // namespace GameDataModule
