#include "frame/data/ObjectPoolDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void ObjectPoolDataSet::ReadJson(const nlohmann::json& document)
{
    ObjectPoolDataList = ReadRows<ObjectPoolData>(document, "ObjectPoolDataList");
}

void ObjectPoolDataSet::OnLoadFinished()
{
    ObjectPoolDataDict = IndexRows(ObjectPoolDataList, &ObjectPoolData::id);
}

void ObjectPoolDataSet::Release()
{
    ObjectPoolDataList.clear();
}

const ObjectPoolData* ObjectPoolDataSet::GetObjectPoolDataByID(int id) const
{
    return FindRow(ObjectPoolDataDict, id);
}

} // namespace GameDataModule
