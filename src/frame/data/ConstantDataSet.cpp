#include "frame/data/ConstantDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void ConstantDataSet::ReadJson(const nlohmann::json& document)
{
    ConstantDataList = ReadRows<ConstantData>(document, "ConstantDataList");
}

void ConstantDataSet::OnLoadFinished()
{
    ConstantDataDict = IndexRows(ConstantDataList, &ConstantData::id);
}

void ConstantDataSet::Release()
{
    ConstantDataList.clear();
}

const ConstantData* ConstantDataSet::GetConstantDataByID(int id) const
{
    return FindRow(ConstantDataDict, id);
}

} // namespace GameDataModule
