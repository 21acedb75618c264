#pragma once

#include "frame/data/CallbackScriptableObject.hpp"
#include "frame/data/LevelData.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// The levels of the B group of the level A/B test, by level id.
class LevelDataABTestSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "LevelDataABTestSet";

    // Reads LevelDataABTestList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties LevelDataABTestList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const LevelData* GetLevelDataByID(int id) const;

    std::vector<LevelData> LevelDataABTestList;
    std::unordered_map<int, LevelData> LevelDataABTestDict;
};

} // namespace GameDataModule
