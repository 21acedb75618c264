#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A buff; `type` is its effect kind, `duration` in seconds.
struct BuffData {
    int id = 0;
    std::string icon;
    std::string name;
    int type = 0;
    int duration = 0;
    bool isSingle = false;
};
ENGINE_JSON_RECORD(BuffData, id, icon, name, type, duration, isSingle)

// The buffs, by id.
class BuffDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "BuffDataSet";

    // Reads BuffDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `id`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties BuffDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const BuffData* GetBuffDataByID(int id) const;

    std::vector<BuffData> BuffDataList;
    std::unordered_map<int, BuffData> BuffDataDict;
};

} // namespace GameDataModule
