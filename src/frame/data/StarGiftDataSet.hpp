#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A gift for `starNum` collected stars.
struct StarGiftData {
    int id = 0;
    int nextId = 0;
    int starNum = 0;
    int packageId = 0;
    std::string iconName;
};
ENGINE_JSON_RECORD(StarGiftData, id, nextId, starNum, packageId, iconName)

// The star gifts, by id.
class StarGiftDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "StarGiftDataSet";

    // Reads StarGiftDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties StarGiftDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const StarGiftData* GetRewardsDataByID(int id) const;

    std::vector<StarGiftData> StarGiftDataList;
    std::unordered_map<int, StarGiftData> StarGiftDataDict;
};

} // namespace GameDataModule
