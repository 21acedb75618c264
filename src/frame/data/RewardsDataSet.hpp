#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A reward: the package it gives.
struct RewardsData {
    int id = 0;
    int packageId = 0;
    std::string desc;
};
ENGINE_JSON_RECORD(RewardsData, id, packageId, desc)

// The rewards, by id.
class RewardsDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "RewardsDataSet";

    // Reads RewardsDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties RewardsDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const RewardsData* GetRewardsDataByID(int id) const;

    std::vector<RewardsData> RewardsDataList;
    std::unordered_map<int, RewardsData> RewardsDataDict;
};

} // namespace GameDataModule
