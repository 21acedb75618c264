#pragma once

#include "frame/data/CallbackScriptableObject.hpp"
#include "frame/data/LevelData.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// The levels, by level id.
class LevelDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "LevelDataSet";

    // Reads LevelDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties LevelDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const LevelData* GetLevelDataByID(int id) const;

    std::vector<LevelData> LevelDataList;
    std::unordered_map<int, LevelData> LevelDataDict;
};

} // namespace GameDataModule
