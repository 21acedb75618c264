#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// An activity of the main screen.
struct ActivityData {
    int id = 0;
    std::string activityName;
    int unlockLevel = 0;
    bool isOpen = false;
    std::string activityIcon;
    int priority = 0;
    int activityType = 0;
    std::string activityArg;
    std::string startTime;
    std::string endTime;
};
ENGINE_JSON_RECORD(ActivityData, id, activityName, unlockLevel, isOpen, activityIcon, priority, activityType,
    activityArg, startTime, endTime)

// The activities offered on the main screen.
class ActivityDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "ActivityDataSet";

    // Reads ActivityDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties ActivityDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const ActivityData* GetActivityDataByID(int id) const;
    // The first row in list order whose `activityType` is `activityType`, or nullptr.
    const ActivityData* GetActivityDataByType(int activityType) const;

    std::vector<ActivityData> ActivityDataList;
    std::unordered_map<int, ActivityData> ActivityDataDict;
};

} // namespace GameDataModule
