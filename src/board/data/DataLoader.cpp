#include "board/data/DataLoader.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "engine/io/Resources.hpp"
#include "frame/runtime/LogManager.hpp"

#include <string>

namespace MatchCore::Data {
namespace {

// The text asset `key`; none (logged) when it is missing or its key leaves the package folder.
std::optional<std::string> ReadTextAsset(const std::string& key)
{
    std::optional<std::string> text = Engine::Resources::LoadText(key);
    if (!text)
        LogManager::LogError(key + ": asset not found");
    return text;
}

template <class T> std::optional<T> LoadRecord(const std::string& key)
{
    const std::optional<std::string> text = ReadTextAsset(key);
    if (!text)
        return std::nullopt;
    Engine::Json::DocumentScope scope(key);
    const nlohmann::json parsed = Engine::Json::Parse(*text, key);
    if (parsed.is_discarded())
        return std::nullopt;
    T record {};
    if (!Engine::Json::ReadRecord(parsed, record))
        return std::nullopt;
    return record;
}

std::string Key(std::string_view folder, std::string_view name)
{
    return std::string(folder).append(name);
}

// The spawn tables are chosen by walking them in order, which needs ascending FailedCount.
void CheckFallWeightOrder(const std::string& key, const LevelAssetData& level)
{
    for (std::size_t f = 0; f < level.Fields.size(); ++f) {
        const auto& weights = level.Fields[f].FallWeights;
        for (std::size_t i = 1; i < weights.size(); ++i) {
            if (weights[i].FailedCount < weights[i - 1].FailedCount) {
                LogManager::LogError(key + ": Fields[" + std::to_string(f) + "].FallWeights["
                    + std::to_string(i) + "]: FailedCount " + std::to_string(weights[i].FailedCount)
                    + " after " + std::to_string(weights[i - 1].FailedCount)
                    + ", the list must be in ascending FailedCount");
            }
        }
    }
}

} // namespace

std::optional<LevelAssetData> DataLoader::LoadLevel(int level)
{
    const std::string key
        = Key(MatchGlobalData::LEVEL_FOLDER_PATH, MatchGlobalData::LEVEL_FILE_PATH) + std::to_string(level);
    std::optional<LevelAssetData> data = LoadRecord<LevelAssetData>(key);
    if (data)
        CheckFallWeightOrder(key, *data);
    return data;
}

std::optional<BlockInfoData> DataLoader::LoadBlock(std::string_view name)
{
    return LoadRecord<BlockInfoData>(Key(MatchGlobalData::BLOCK_FOLDER_PATH, name));
}

std::optional<PartInfoData> DataLoader::LoadPart(std::string_view name)
{
    return LoadRecord<PartInfoData>(Key(MatchGlobalData::PART_FOLDER_PATH, name));
}

std::optional<FairyInfoData> DataLoader::LoadFairy(std::string_view name)
{
    return LoadRecord<FairyInfoData>(Key(MatchGlobalData::FAIRY_FOLDER_PATH, name));
}

std::optional<PropInfoData> DataLoader::LoadProp(std::string_view name)
{
    return LoadRecord<PropInfoData>(Key(MatchGlobalData::PROP_FOLDER_PATH, name));
}

DebugSettingData DataLoader::LoadDebugSettingData()
{
    DebugSettingData settings = LoadRecord<DebugSettingData>(
        Key(MatchGlobalData::ASSET_FOLDER_PATH, MatchGlobalData::DEBUGSETTING_FILE_PATH))
                                    .value_or(DebugSettingData {});
    if constexpr (!kDebugSwitchesAllowed) {
        // A shipped game never lets a data file win levels, skip goals or hand out boosters.
        if (settings.UnlimitedItem || settings.InfiniteLimit || settings.DoubleClickDestoryItem
            || settings.IgnoreCheckWinOrLose)
            LogManager::LogWarning("DebugSettings: developer switches are off in release builds");
        settings.UnlimitedItem = false;
        settings.InfiniteLimit = false;
        settings.DoubleClickDestoryItem = false;
        settings.IgnoreCheckWinOrLose = false;
    }
    return settings;
}

MatchCore::GameAnimationData DataLoader::LoadGameAnimationData()
{
    return LoadRecord<MatchCore::GameAnimationData>(
        Key(MatchGlobalData::ASSET_FOLDER_PATH, MatchGlobalData::GAMEANIMATION_FILE_PATH))
        .value_or(MatchCore::GameAnimationData {});
}

} // namespace MatchCore::Data
