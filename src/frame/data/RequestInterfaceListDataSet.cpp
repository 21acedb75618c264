#include "frame/data/RequestInterfaceListDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void RequestInterfaceListDataSet::ReadJson(const nlohmann::json& document)
{
    RequestInterfaceListDataList
        = ReadRows<RequestInterfaceListData>(document, "RequestInterfaceListDataList");
}

void RequestInterfaceListDataSet::OnLoadFinished()
{
    RequestInterfaceListDataDict = IndexRows(RequestInterfaceListDataList, &RequestInterfaceListData::id);
}

void RequestInterfaceListDataSet::Release()
{
    RequestInterfaceListDataList.clear();
}

const RequestInterfaceListData* RequestInterfaceListDataSet::GetRequestInterfaceListDataByID(int id) const
{
    return FindRow(RequestInterfaceListDataDict, id);
}

} // namespace GameDataModule
