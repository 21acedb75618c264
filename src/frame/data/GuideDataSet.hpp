#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A tutorial step; `guideType` a GuideType value, `timeLimit` seconds (negative: none).
struct GuideData {
    int id = 0;
    int guideType = 0;
    int nextGuideId = 0;
    std::vector<std::string> params1;
    std::vector<std::string> params2;
    std::vector<std::string> params3;
    std::string dialogContentKey;
    std::string dialogWorldPosition;
    int timeLimit = 0;
    std::string desc;
    bool isRepeatTrigger = false;
};
ENGINE_JSON_RECORD(GuideData, id, guideType, nextGuideId, params1, params2, params3, dialogContentKey,
    dialogWorldPosition, timeLimit, desc, isRepeatTrigger)

// The tutorial guides, by guide id.
class GuideDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "GuideDataSet";

    // Reads GuideDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties GuideDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const GuideData* GetGuideDataByID(int id) const;
    // The row list itself, in file order.
    const std::vector<GuideData>& GetAllGuideData() const { return GuideDataList; }

    std::vector<GuideData> GuideDataList;
    std::unordered_map<int, GuideData> GuideDataDict;
};

} // namespace GameDataModule
