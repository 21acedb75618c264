#include "backend/ReplyBlocks.hpp"

#include "backend/BuffSaveDataManager.hpp"
#include "backend/PersistantData.hpp"
#include "backend/ReplyReader.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LifeChangeArgs.hpp"
#include "frame/runtime/LogManager.hpp"

#include <functional>
#include <string>

namespace {

using json = nlohmann::json;

// Runs `apply` on data[key] when present; a value of the wrong shape is logged, not thrown.
void Block(
    const char* family, const json& data, const char* key, const std::function<void(const json&)>& apply)
{
    const auto it = data.find(key);
    if (it == data.end() || it->is_null())
        return;
    try {
        apply(*it);
    } catch (const std::exception& error) {
        LogManager::LogError(std::string(family) + ": the \"" + key + "\" block is malformed (" + error.what()
            + "); the rest of it is skipped");
    }
}

void EachEntry(const json& list, const std::function<void(const json&)>& apply)
{
    if (!list.is_array())
        throw std::runtime_error("not a list");
    for (const auto& entry : list)
        apply(entry);
}

int Int(const json& record, const char* key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return 0;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string(key) + " is not a whole number");
    return it->get<int>();
}

std::int64_t Int64(const json& record, const char* key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return 0;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string(key) + " is not a whole number");
    return it->get<std::int64_t>();
}

std::string Text(const json& record, const char* key)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null())
        return {};
    return ReplyReader::TextOf(*it);
}

LevelInfoData LevelRecord(const json& record)
{
    if (!record.is_object())
        throw std::runtime_error("not a record");
    const int id = Int(record, "levelId");
    return { id, Int(record, "score"), Int(record, "failedCount"), Int(record, "winCount"),
        Int(record, "levelStar") };
}

} // namespace

void ReplyBlocks::User(const char* family, const json& data, bool announceLifeGain)
{
    Block(family, data, "user", [&](const json& user) {
        if (!user.is_object())
            throw std::runtime_error("not a record");
        // Read whole before anything is applied: a bad value changes nothing.
        const std::string userId = Text(user, "userId");
        const int diamond = Int(user, "diamond"), coin = Int(user, "coin"), life = Int(user, "life"),
                  star = Int(user, "star");
        const std::int64_t timestamp = Int64(user, "timestamp");
        if (!userId.empty()) // a record without its user keeps the account's
            PersistantData::userId() = userId;
        PersistantData::diamond(diamond);
        PersistantData::coin(coin);
        if (announceLifeGain && PersistantData::life() < life)
            Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LifeCountChanged,
                Native::LifeChangeArgs { Native::LifeAddType::OtherWay });
        PersistantData::life(life);
        PersistantData::star(star);
        PersistantData::lifesRegainStamp() = timestamp;
    });
}

void ReplyBlocks::Items(const char* family, const json& data)
{
    Block(family, data, "items", [](const json& list) {
        EachEntry(list,
            [](const json& item) { PersistantData::itemDict()[Int(item, "itemId")] = Int(item, "num"); });
    });
}

void ReplyBlocks::Buffs(const char* family, const json& data)
{
    Block(family, data, "buffs", [](const json& list) {
        EachEntry(list, [](const json& buff) {
            BuffSaveDataManager::SetBuff(Int(buff, "type"), Int64(buff, "timestamp"));
        });
    });
}

std::optional<LevelInfoData> ReplyBlocks::Level(const char* family, const json& data)
{
    std::optional<LevelInfoData> level;
    Block(family, data, "level", [&](const json& record) {
        level = LevelRecord(record);
        PersistantData::levelDataDict()[level->id] = *level;
    });
    return level;
}

void ReplyBlocks::Levels(const char* family, const json& data)
{
    Block(family, data, "levels", [](const json& list) {
        EachEntry(list, [](const json& record) {
            const LevelInfoData level = LevelRecord(record);
            PersistantData::levelDataDict()[level.id] = level;
        });
    });
}

void ReplyBlocks::Guides(const char* family, const json& data)
{
    Block(family, data, "guides", [](const json& list) {
        EachEntry(list, [](const json& guide) {
            const int id = Int(guide, "guideId");
            PersistantData::guideDataDict()[id] = GuideInfoData { id };
        });
    });
}

void ReplyBlocks::Ads(const char* family, const json& data)
{
    Block(family, data, "ads", [](const json& ads) {
        auto apply = [](const json& ad) {
            const int id = Int(ad, "adsId");
            PersistantData::adsDataDict()[id] = AdsInfoData { id, Int(ad, "watchTimes"), Text(ad, "date") };
        };
        if (ads.is_object())
            apply(ads);
        else
            EachEntry(ads, apply);
    });
}

void ReplyBlocks::Rewards(const char* family, const json& data)
{
    Block(family, data, "rewards", [](const json& list) {
        EachEntry(list, [](const json& reward) {
            const RewardInfoData record { Int(reward, "id"), Text(reward, "userId"),
                Int(reward, "rewardsId") };
            PersistantData::rewardDataDict()[record.rewardsId] = record;
        });
    });
}
