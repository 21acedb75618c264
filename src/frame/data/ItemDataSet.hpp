#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A booster; `itemType` 0 before the level, 2 in the level; `boostType` an ItemEffectType value.
struct ItemData {
    int id = 0;
    std::string icon;
    std::string name;
    std::string desc;
    int itemType = 0;
    int lockState = 0;
    int boostType = 0;
    int unlockLevel = 0;
    int itemSetId = 0;
    std::string uiName;
    std::string uiDesc;
};
ENGINE_JSON_RECORD(
    ItemData, id, icon, name, desc, itemType, lockState, boostType, unlockLevel, itemSetId, uiName, uiDesc)

// The boosters, by item id.
class ItemDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ItemDataSet";

    // Reads ItemDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ItemDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const ItemData* GetItemDataByID(int id) const;

    std::vector<ItemData> ItemDataList;
    std::unordered_map<int, ItemData> ItemDataDict;
};

} // namespace GameDataModule
