#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A prize-wheel group: the wheels for free and ad spins, cool-downs (seconds) and ad allowances.
struct PrizeWheelGroupData {
    int id = 0;
    std::vector<int> freeWheelList;
    std::vector<int> adWheelList;
    std::vector<int> cdList;
    std::vector<int> watchAdNumList;
};
ENGINE_JSON_RECORD(PrizeWheelGroupData, id, freeWheelList, adWheelList, cdList, watchAdNumList)

// The prize-wheel groups, by id.
class PrizeWheelGroupDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "PrizeWheelGroupDataSet";

    // Reads PrizeWheelGroupDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties PrizeWheelGroupDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const PrizeWheelGroupData* GetPrizeWheelGroupDataByID(int id) const;

    std::vector<PrizeWheelGroupData> PrizeWheelGroupDataList;
    std::unordered_map<int, PrizeWheelGroupData> PrizeWheelGroupDataDict;
};

} // namespace GameDataModule
