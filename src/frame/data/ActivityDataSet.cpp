#include "frame/data/ActivityDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void ActivityDataSet::ReadJson(const nlohmann::json& document)
{
    ActivityDataList = ReadRows<ActivityData>(document, "ActivityDataList");
}

void ActivityDataSet::OnLoadFinished()
{
    ActivityDataDict = IndexRows(ActivityDataList, &ActivityData::id);
}

void ActivityDataSet::Release()
{
    ActivityDataList.clear();
}

const ActivityData* ActivityDataSet::GetActivityDataByID(int id) const
{
    return FindRow(ActivityDataDict, id);
}

const ActivityData* ActivityDataSet::GetActivityDataByType(int activityType) const
{
    for (const ActivityData& row : ActivityDataList)
        if (row.activityType == activityType)
            return &row;
    return nullptr;
}

} // namespace GameDataModule
