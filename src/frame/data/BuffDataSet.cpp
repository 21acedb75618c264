#include "frame/data/BuffDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void BuffDataSet::ReadJson(const nlohmann::json& document)
{
    BuffDataList = ReadRows<BuffData>(document, "BuffDataList");
}

void BuffDataSet::OnLoadFinished()
{
    BuffDataDict = IndexRows(BuffDataList, &BuffData::id);
}

void BuffDataSet::Release()
{
    BuffDataList.clear();
}

const BuffData* BuffDataSet::GetBuffDataByID(int id) const
{
    return FindRow(BuffDataDict, id);
}

} // namespace GameDataModule
