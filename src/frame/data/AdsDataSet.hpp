#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// An ad placement; `Type` is an AdsType value (1 rewarded, 2 interstitial, 5 banner).
struct AdsData {
    int ID = 0;
    int Type = 0;
    int UnlockLevelId = 0;
    bool isOpen = false;
    std::string AndroidCodeID;
    std::string AndroidTestCodeID;
    std::string IOSCodeID;
    std::string IOSTestCodeID;
    std::string Desc;
    std::string Position;
    std::string PositionType;
};
ENGINE_JSON_RECORD(AdsData, ID, Type, UnlockLevelId, isOpen, AndroidCodeID, AndroidTestCodeID, IOSCodeID,
    IOSTestCodeID, Desc, Position, PositionType)

// The ad placements, by placement id.
class AdsDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "AdsDataSet";

    // Reads AdsDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `ID`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties AdsDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const AdsData* GetAdsDataByID(int id) const;

    std::vector<AdsData> AdsDataList;
    std::unordered_map<int, AdsData> AdsDataDict;
};

} // namespace GameDataModule
