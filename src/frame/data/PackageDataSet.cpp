#include "frame/data/PackageDataSet.hpp"

#include "frame/data/DataSetReader.hpp"

namespace GameDataModule {

void PackageDataSet::ReadJson(const nlohmann::json& document)
{
    PackageDataList
        = ReadRows<PackageData>(document, "PackageDataList", [](PackageData& row, const std::string& where) {
              KeepListsInStep(where, { "itemIdList", "itemNumList" }, row.itemIdList, row.itemNumList);
              KeepListsInStep(where, { "buffIdList", "buffCountList" }, row.buffIdList, row.buffCountList);
          });
}

void PackageDataSet::OnLoadFinished()
{
    PackageDataDict = IndexRows(PackageDataList, &PackageData::id);
}

void PackageDataSet::Release()
{
    PackageDataList.clear();
}

const PackageData* PackageDataSet::GetPackageDataByID(int id) const
{
    return FindRow(PackageDataDict, id);
}

} // namespace GameDataModule
