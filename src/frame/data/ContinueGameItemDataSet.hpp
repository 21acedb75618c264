#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// An offer to go on after running out of moves: `step` moves and the power-ups `propTypes` for `cost` coins.
struct ContinueGameItemData {
    int id = 0;
    int cost = 0;
    int step = 0;
    std::vector<int> propTypes;
    std::string icon;
};
ENGINE_JSON_RECORD(ContinueGameItemData, id, cost, step, propTypes, icon)

// The offers to go on after running out of moves.
class ContinueGameItemDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ContinueGameItemDataSet";

    // Reads ContinueGameItemDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ContinueGameItemDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const ContinueGameItemData* GetContinueGameItemDataByID(int id) const;

    std::vector<ContinueGameItemData> ContinueGameItemDataList;
    std::unordered_map<int, ContinueGameItemData> ContinueGameItemDataDict;
};

} // namespace GameDataModule
