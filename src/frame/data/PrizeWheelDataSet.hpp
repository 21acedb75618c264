#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// One prize wheel: per sector an icon, a package and a weight; it applies after `receiveTime` spins.
struct PrizeWheelData {
    int id = 0;
    int receiveTime = 0;
    std::vector<std::string> iconList;
    std::vector<int> packageIDList;
    std::vector<int> weightList;
};
ENGINE_JSON_RECORD(PrizeWheelData, id, receiveTime, iconList, packageIDList, weightList)

// The prize wheels, by id.
class PrizeWheelDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "PrizeWheelDataSet";

    // Reads PrizeWheelDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties PrizeWheelDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const PrizeWheelData* GetPrizeWheelDataByID(int id) const;

    std::vector<PrizeWheelData> PrizeWheelDataList;
    std::unordered_map<int, PrizeWheelData> PrizeWheelDataDict;
};

} // namespace GameDataModule
