#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A free booster offered in a level the player keeps failing; `id` is the level asset id.
struct LevelAssetAdditionalData {
    int id = 0;
    int failCount = 0;
    int probabilityOfOccurrence = 0;
    std::vector<int> itemList;
    std::vector<int> itemProbabilityList;
    int remainStepLimit = 0;
};
ENGINE_JSON_RECORD(LevelAssetAdditionalData, id, failCount, probabilityOfOccurrence, itemList,
    itemProbabilityList, remainStepLimit)

// The in-level gift rules, by level asset id.
class LevelAssetAdditionalDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "LevelAssetAdditionalDataSet";

    // Reads LevelAssetAdditionalDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties LevelAssetAdditionalDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const LevelAssetAdditionalData* GetLevelAssetAdditionalDataByID(int id) const;

    std::vector<LevelAssetAdditionalData> LevelAssetAdditionalDataList;
    std::unordered_map<int, LevelAssetAdditionalData> LevelAssetAdditionalDataDict;
};

} // namespace GameDataModule
