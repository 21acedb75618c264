#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/data/CallbackScriptableObject.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameDataModule {

// A sound: played by `Key`, loaded from the asset key `Path`; `Type` 0 map music, 1 level music, 2 effect.
struct AudioData {
    int ID = 0;
    std::string Key;
    std::string Path;
    bool Preload = false;
    int Type = 0;
};
ENGINE_JSON_RECORD(AudioData, ID, Key, Path, Preload, Type)

// The sounds and music tracks, by id.
class AudioDataSet final : public CallbackScriptableObject {
public:
    static constexpr std::string_view TypeName = "AudioDataSet";

    // Reads AudioDataList from the table file's document; bad rows and fields are logged.
    void ReadJson(const nlohmann::json& document);
    // Indexes the rows by `ID`; a later row with the same id replaces the earlier one.
    void OnLoadFinished() override;
    // Empties AudioDataList; the index keeps its entries.
    void Release() override;

    // The row of `id`, or nullptr. The row stays valid until the table is indexed again.
    const AudioData* GetAudioDataByID(int id) const;

    std::vector<AudioData> AudioDataList;
    std::unordered_map<int, AudioData> AudioDataDict;
};

} // namespace GameDataModule
