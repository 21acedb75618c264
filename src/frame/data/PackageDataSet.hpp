#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A bundle of rewards or costs; item and buff lists go position by position with their counts.
struct PackageData {
    int id = 0;
    int coin = 0;
    int diamond = 0;
    int life = 0;
    int star = 0;
    std::vector<int> itemIdList;
    std::vector<int> itemNumList;
    std::vector<int> buffIdList;
    std::vector<int> buffCountList;
    std::string desc;
};
ENGINE_JSON_RECORD(
    PackageData, id, coin, diamond, life, star, itemIdList, itemNumList, buffIdList, buffCountList, desc)

// The reward and cost packages, by id.
class PackageDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "PackageDataSet";

    // Reads PackageDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties PackageDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const PackageData* GetPackageDataByID(int id) const;

    std::vector<PackageData> PackageDataList;
    std::unordered_map<int, PackageData> PackageDataDict;
};

} // namespace GameDataModule
