#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// One day of the sign-in cycle; `numList` goes with `iconList` ("0" shows no count).
struct SignInGiftData {
    int id = 0;
    int whichDay = 0;
    int packageId = 0;
    int doublePackageId = 0;
    std::vector<std::string> iconList;
    std::vector<std::string> numList;
};
ENGINE_JSON_RECORD(SignInGiftData, id, whichDay, packageId, doublePackageId, iconList, numList)

// The days of the daily sign-in cycle, in order.
class SignInGiftDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "SignInGiftDataSet";

    // Reads SignInGiftDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties SignInGiftDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const SignInGiftData* GetSignInGiftDataByID(int id) const;
    // The row at position `signInTimes` modulo the row count, in list order: the cycle repeats
    // after its last day. nullptr when the table has no rows.
    const SignInGiftData* GetSignInGiftDataBySignInTimes(int signInTimes) const;

    std::vector<SignInGiftData> SignInGiftDataList;
    std::unordered_map<int, SignInGiftData> SignInGiftDataDict;
};

} // namespace GameDataModule
