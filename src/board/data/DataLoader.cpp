#include "board/data/DataLoader.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PartType.hpp"
#include "board/data/PropType.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Resources.hpp"
#include "frame/runtime/LogManager.hpp"

#include <functional>
#include <map>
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

// The record in `text`, the asset `key`; none (logged) when it is malformed.
template <class T> std::optional<T> ParseRecord(const std::string& key, const std::string& text)
{
    Engine::Json::DocumentScope scope(key);
    const nlohmann::json parsed = Engine::Json::Parse(text, key);
    if (parsed.is_discarded())
        return std::nullopt;
    T record {};
    if (!Engine::Json::ReadRecord(parsed, record))
        return std::nullopt;
    return record;
}

template <class T> std::optional<T> LoadRecord(const std::string& key)
{
    const std::optional<std::string> text = ReadTextAsset(key);
    return text ? ParseRecord<T>(key, *text) : std::nullopt;
}

std::string Key(std::string_view folder, std::string_view name)
{
    return std::string(folder).append(name);
}

// The kind records of one folder, by kind name, as read once: none for a file that is malformed
// (logged when it was read) and for one that is missing.
template <class T> struct KindRecords {
    struct Entry {
        std::optional<T> record;
        bool missing = false;
    };
    std::map<std::string, Entry, std::less<>> byName;
};

// Every kind record of the current Runtime. The first ask reads the record of every kind the
// enumerations name, so no file is opened for a kind later, while a level plays; a name no
// enumeration has is read on its first ask. Each file is read and parsed once, except that a
// missing one is looked for again on every ask (an error either way, and a file written since
// is found).
class KindRecordCache final {
public:
    KindRecordCache() { ReadAll(); }

    void ReadAll()
    {
        ReadAll<FairyType>(fairies_, MatchGlobalData::FAIRY_FOLDER_PATH);
        ReadAll<PropType>(props_, MatchGlobalData::PROP_FOLDER_PATH);
        ReadAll<BlockType>(blocks_, MatchGlobalData::BLOCK_FOLDER_PATH);
        ReadAll<PartType>(parts_, MatchGlobalData::PART_FOLDER_PATH);
    }

    KindRecords<FairyInfoData>& Fairies() { return fairies_; }
    KindRecords<PropInfoData>& Props() { return props_; }
    KindRecords<BlockInfoData>& Blocks() { return blocks_; }
    KindRecords<PartInfoData>& Parts() { return parts_; }

private:
    // Kinds without a record are common (not every blocker has one): not logged here.
    template <class E, class T> static void ReadAll(KindRecords<T>& records, std::string_view folder)
    {
        for (const auto& entry : EnumNames<E>::entries) {
            const std::string key = Key(folder, entry.name);
            typename KindRecords<T>::Entry read;
            if (const std::optional<std::string> text = Engine::Resources::LoadText(key))
                read.record = ParseRecord<T>(key, *text);
            else
                read.missing = true;
            // In place: a record handed out stays where it is.
            records.byName[std::string(entry.name)] = std::move(read);
        }
    }

    KindRecords<FairyInfoData> fairies_;
    KindRecords<PropInfoData> props_;
    KindRecords<BlockInfoData> blocks_;
    KindRecords<PartInfoData> parts_;
};

// The record of kind `name` of one folder; null (logged on every ask) when it is missing or
// malformed.
template <class T>
const T* KindRecord(KindRecords<T>& records, std::string_view folder, std::string_view name)
{
    auto it = records.byName.find(name);
    if (it == records.byName.end() || it->second.missing) {
        const std::string key = Key(folder, name);
        typename KindRecords<T>::Entry read;
        if (const std::optional<std::string> text = ReadTextAsset(key))
            read.record = ParseRecord<T>(key, *text);
        else
            read.missing = true;
        if (it == records.byName.end())
            it = records.byName.emplace(std::string(name), std::move(read)).first;
        else
            it->second = std::move(read);
        return it->second.record ? &*it->second.record : nullptr;
    }
    if (!it->second.record) {
        LogManager::LogError(Key(folder, name) + ": the record is malformed");
        return nullptr;
    }
    return &*it->second.record;
}

KindRecordCache& Kinds()
{
    return Engine::Service<KindRecordCache>();
}

template <class T> std::optional<T> Copy(const T* record)
{
    return record ? std::optional<T>(*record) : std::nullopt;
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

const BlockInfoData* DataLoader::BlockRecord(std::string_view name)
{
    return KindRecord(Kinds().Blocks(), MatchGlobalData::BLOCK_FOLDER_PATH, name);
}

const PartInfoData* DataLoader::PartRecord(std::string_view name)
{
    return KindRecord(Kinds().Parts(), MatchGlobalData::PART_FOLDER_PATH, name);
}

const FairyInfoData* DataLoader::FairyRecord(std::string_view name)
{
    return KindRecord(Kinds().Fairies(), MatchGlobalData::FAIRY_FOLDER_PATH, name);
}

const PropInfoData* DataLoader::PropRecord(std::string_view name)
{
    return KindRecord(Kinds().Props(), MatchGlobalData::PROP_FOLDER_PATH, name);
}

void DataLoader::ReadKindRecordsAgain()
{
    Kinds().ReadAll();
}

std::optional<BlockInfoData> DataLoader::LoadBlock(std::string_view name)
{
    return Copy(BlockRecord(name));
}

std::optional<PartInfoData> DataLoader::LoadPart(std::string_view name)
{
    return Copy(PartRecord(name));
}

std::optional<FairyInfoData> DataLoader::LoadFairy(std::string_view name)
{
    return Copy(FairyRecord(name));
}

std::optional<PropInfoData> DataLoader::LoadProp(std::string_view name)
{
    return Copy(PropRecord(name));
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
