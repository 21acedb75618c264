#include "frame/data/ScoreDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void ScoreDataSet::ReadJson(const nlohmann::json& document)
{
    ScoreDataList = ReadRows<ScoreData>(document, "ScoreDataList");
}

void ScoreDataSet::OnLoadFinished()
{
    ScoreDataDict = IndexRows(ScoreDataList, &ScoreData::id);
}

void ScoreDataSet::Release()
{
    ScoreDataList.clear();
}

const ScoreData* ScoreDataSet::GetScoreDataByID(int id) const
{
    return FindRow(ScoreDataDict, id);
}

const ScoreData* ScoreDataSet::GetScoreDataByTypeEnum(ScoreType type, int kind) const
{
    for (const ScoreData& row : ScoreDataList)
        if (row.id / 1000 == static_cast<int>(type) && row.enumIndex == kind)
            return &row;
    return nullptr;
}

} // namespace GameDataModule
