#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A tutorial step of one level; squares are "x,y" texts, `timeLimit` seconds (0 or less: none).
struct GuideInLevelData {
    int id = 0;
    int levelID = 0;
    std::vector<std::string> lightSquareList;
    std::vector<std::string> fingerSlideRange;
    std::string dialogContent;
    std::string dialogPosition;
    bool lightLevelTarget = false;
    bool lightRemainStep = false;
    int nextLevelGuideId = 0;
    int timeLimit = 0;
};
ENGINE_JSON_RECORD(GuideInLevelData, id, levelID, lightSquareList, fingerSlideRange, dialogContent,
    dialogPosition, lightLevelTarget, lightRemainStep, nextLevelGuideId, timeLimit)

// The in-level tutorial steps, by id and by the level they start.
class GuideInLevelDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "GuideInLevelDataSet";

    // Reads GuideInLevelDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id` (a later row with the same id replaces the earlier one) and by
    // `levelID` (the first row of a level wins).
    void OnLoadFinished() override;
    // Empties GuideInLevelDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const GuideInLevelData* GetGuideInLevelDataByID(int id) const;
    // The row list itself, in file order.
    const std::vector<GuideInLevelData>& GetAllGuideData() const { return GuideInLevelDataList; }

    std::vector<GuideInLevelData> GuideInLevelDataList;
    std::unordered_map<int, GuideInLevelData> GuideInLevelDataDict;
    // Level id -> the first row of that level in list order: the guide that starts the level.
    std::unordered_map<int, GuideInLevelData> AllLevelStartGuideDataDict;
};

} // namespace GameDataModule
