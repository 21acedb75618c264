#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A bundle of `count` items for `cost` coins.
struct ItemSetData {
    int id = 0;
    int count = 0;
    int cost = 0;
};
ENGINE_JSON_RECORD(ItemSetData, id, count, cost)

// The item bundles for sale, by id.
class ItemSetDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ItemSetDataSet";

    // Reads ItemSetDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ItemSetDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again. Asked
    // before OnLoadFinished, logs "ItemSetDataDict == null" and gives nullptr.
    const ItemSetData* GetItemSetDataByID(int id) const;

    std::vector<ItemSetData> ItemSetDataList;
    std::unordered_map<int, ItemSetData> ItemSetDataDict;

private:
    bool indexed_ = false;
};

} // namespace GameDataModule
