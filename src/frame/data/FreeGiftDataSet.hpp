#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A free gift: the package given while the remaining daily views are at most `everydayTimes`.
struct FreeGiftData {
    int id = 0;
    int everydayTimes = 0;
    int packageId = 0;
};
ENGINE_JSON_RECORD(FreeGiftData, id, everydayTimes, packageId)

// The free-coin gifts for watching ads.
class FreeGiftDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "FreeGiftDataSet";

    // Reads FreeGiftDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties FreeGiftDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const FreeGiftData* GetLevelDataByID(int id) const;

    std::vector<FreeGiftData> FreeGiftDataList;
    std::unordered_map<int, FreeGiftData> FreeGiftDataDict;
};

} // namespace GameDataModule
