/*
 * Checks the locally answered level and buff requests: what they change at once, and which
 * messages follow in a later frame. The fixture loads a small buff table, registers the backend
 * types and records the watched messages as text, in order of arrival. Tests call the requests
 * through HotfixAdapter, the service slot or the managers, compare the player's data straight away
 * and step a frame for the acknowledgements. Message order is part of what is checked, because the
 * loading mask depends on it.
 */
#include "backend/BackendTypes.hpp"
#include "backend/BuffManager.hpp"
#include "backend/BuffSaveDataManager.hpp"
#include "backend/PersistantData.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/tools/DateTime.hpp"
#include "frame/tools/DateTimeConvertor.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

class LevelRequestsTest : public TestSupport::EngineFixture {
protected:
    LevelRequestsTest()
    {
        using GameDataModule::GameDataManager;
        GameDataManager::CacheDataSet("BuffDataSet", R"({"BuffDataList": [
            {"id": 7, "type": 5, "isSingle": true}, {"id": 8, "type": 5, "isSingle": false},
            {"id": 9, "type": 2, "isSingle": true}]})");
        GameDataManager::CacheBaseSets();
        BackendTypes::Register();
        for (const char* name :
            { "FinishLevelAck", "StartLevelAck", "StopBuffAck", Native::GameEvent::HideLoadingMask,
                Native::GameEvent::ShowLoadingMask, Native::GameEvent::CoinCountChanged }) {
            Engine::MessageBus::Instance().AddListener(name, [this, name](const std::any& payload) {
                std::string entry = name;
                // The pointer form of any_cast gives null for another type, so a message with no
                // bool or int payload is recorded by its name alone.
                if (const bool* flag = std::any_cast<bool>(&payload))
                    entry += *flag ? " true" : " false";
                if (const int* change = std::any_cast<int>(&payload))
                    entry += " " + std::to_string(*change);
                events.push_back(entry);
            });
        }
    }

    // A UTC time stamp in milliseconds; a negative number of minutes gives a buff that has already
    // ended.
    static std::int64_t MinutesFromNow(int minutes)
    {
        return DateTimeConvertor::DateTimeToTimeStamp(DateTime::UtcNow()) + minutes * 60'000LL;
    }

    std::vector<std::string> events;
};

TEST_F(LevelRequestsTest, TheFinishLevelAnswerKeepsTheRecordAndAcknowledgesAfterTheCallersMask)
{
    PersistantData::coin(100);
    PersistantData::levelDataDict()[5] = { 5, 2000, 1, 0, 3 };
    // Drops whatever setting the coins announced, so the list starts with the request itself.
    events.clear();

    // As the level flow does: the request, then its own loading mask.
    HotfixAdapter::FinishLevelEvent(5, 10, 1200, true, 2);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::ShowLoadingMask);
    const LevelInfoData& record = PersistantData::levelDataDict()[5];
    EXPECT_EQ(record.winCount, 1);
    EXPECT_EQ(record.score, 2000) << "the better score stays";
    EXPECT_EQ(record.levelStar, 3) << "the better stars stay";
    EXPECT_EQ(PersistantData::coin(), 110);
    // No acknowledgement yet: if HideLoadingMask came within the request, the caller's
    // ShowLoadingMask would follow it and the mask would stay up.
    EXPECT_EQ(events, (std::vector<std::string> { "CoinCountChanged 10", "ShowLoadingMask" }));

    StepFrames(1);
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "CoinCountChanged 10", "ShowLoadingMask", "FinishLevelAck true", "HideLoadingMask" }));
}

TEST_F(LevelRequestsTest, ALossCountsAFailedPlayOnANewRecord)
{
    auto* backend = ServiceSlot<IBackendServices>::Get();
    ASSERT_NE(backend, nullptr);
    // A level without a record counts as zero failed plays.
    EXPECT_EQ(backend->GetFailedCount(3), 0);
    HotfixAdapter::FinishLevelEvent(3, 0, 0, false, 0);
    HotfixAdapter::FinishLevelEvent(3, 0, 0, false, 0);
    StepFrames(1);
    EXPECT_EQ(backend->GetFailedCount(3), 2);
    EXPECT_EQ(backend->GetLevelStar(3), 0);
    // The new record carries its own level id, not the default of zero.
    EXPECT_EQ(PersistantData::levelDataDict()[3].id, 3);
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "FinishLevelAck false", "HideLoadingMask", "FinishLevelAck false", "HideLoadingMask" }));

    // No frame is needed before the checks, as the record changes within the call; a win leaves
    // the failed plays counted so far.
    HotfixAdapter::FinishLevelEvent(3, 0, 900, true, 1);
    EXPECT_EQ(backend->GetLevelStar(3), 1);
    EXPECT_EQ(backend->GetFailedCount(3), 2);
}

TEST_F(LevelRequestsTest, TheStartLevelAnswerComesInALaterPass)
{
    HotfixAdapter::StartLevelEvent(4);
    EXPECT_TRUE(events.empty());
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string> { "StartLevelAck", "HideLoadingMask" }));
}

// Both calls return a reference to the same list. A caller that wants to keep an earlier state has
// to copy it, because the next call refills it.
TEST_F(LevelRequestsTest, TheLevelListIsRefilledInLevelOrderIntoOneList)
{
    auto* backend = ServiceSlot<IBackendServices>::Get();
    PersistantData::levelDataDict()[2] = { 2, 50, 0, 1, 1 };
    const auto& first = backend->allLevelInfoList();
    // Added after level 2 but expected in front of it, so insertion order does not matter.
    PersistantData::levelDataDict()[1] = { 1, 70, 0, 1, 3 };
    const auto& second = backend->allLevelInfoList();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].id, 1);
    EXPECT_EQ(second[1].score, 50);
}

// The argument of HasBuff is a booster kind, not a buff id or type: kind 1 is answered by buff 9
// of type 2, and kind 2 by buffs 7 and 8 of type 5.
TEST_F(LevelRequestsTest, BuffsAnswerByBoosterKind)
{
    BuffSaveDataManager::SetBuff(8, MinutesFromNow(-1)); // ended rockets
    EXPECT_FALSE(BuffManager::HasBuff(2));
    BuffSaveDataManager::SetBuff(7, MinutesFromNow(10)); // single-use rockets
    BuffSaveDataManager::SetBuff(9, MinutesFromNow(10)); // single-use bombs

    struct Case {
        int itemEffectType;
        bool running;
    };
    for (const Case c : { Case { 1, true }, Case { 2, true }, Case { 3, false }, Case { 4, false },
             Case { 0, false }, Case { 8, false } })
        EXPECT_EQ(BuffManager::HasBuff(c.itemEffectType), c.running) << c.itemEffectType;
    // Buffs 7 and 8 share this effect; 8 has ended, so the running 7 is found.
    EXPECT_EQ(BuffManager::GetBuff(BuffEffect::EntranceStripes).buffID, 7);

    // Using up the single-use rocket buff ends it; the booster kinds without a buff send nothing.
    ServiceSlot<IBackendServices>::Get()->TakeBuff(2);
    ServiceSlot<IBackendServices>::Get()->TakeBuff(7);
    // Using up the rockets leaves the bombs running.
    EXPECT_FALSE(BuffManager::HasBuff(2));
    EXPECT_TRUE(BuffManager::HasBuff(1));
    StepFrames(1);
    // One message for two calls: kind 7 has no buff and stays silent.
    EXPECT_EQ(events, (std::vector<std::string> { "StopBuffAck" }));
}

TEST_F(LevelRequestsTest, ATimeLimitedBuffIsNotUsedUp)
{
    BuffSaveDataManager::SetBuff(8, MinutesFromNow(10));
    // Buff 8 is not marked as single, so it runs on until its end time and no stop is announced.
    BuffManager::TakeBuff(2);
    StepFrames(1);
    EXPECT_TRUE(BuffManager::HasBuff(2));
    EXPECT_TRUE(events.empty());
}

} // namespace
