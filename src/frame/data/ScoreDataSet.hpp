#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// The section of a score row: `id` / 1000.
enum class ScoreType { None = 0, Fairy = 1, Prop = 2, Block = 3, Part = 4 };

// The score of one entity kind: `id` / 1000 is its ScoreType, `enumIndex` its kind number.
struct ScoreData {
    int id = 0;
    int enumIndex = 0;
    std::string desc;
    int normalScore = 0;
    int levelTargetScore = 0;
    int chargeScore = 0;
};
ENGINE_JSON_RECORD(ScoreData, id, enumIndex, desc, normalScore, levelTargetScore, chargeScore)

// The score of each board entity kind.
class ScoreDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ScoreDataSet";

    // Reads ScoreDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ScoreDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const ScoreData* GetScoreDataByID(int id) const;
    // The first row in list order with `id` / 1000 == `type` and `enumIndex` == `kind`, or nullptr.
    const ScoreData* GetScoreDataByTypeEnum(ScoreType type, int kind) const;

    std::vector<ScoreData> ScoreDataList;
    std::unordered_map<int, ScoreData> ScoreDataDict;
};

} // namespace GameDataModule
