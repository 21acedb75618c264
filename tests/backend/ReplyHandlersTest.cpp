/*
 * Feeds hand-written reply texts straight to the requests' GetAck and checks what comes out:
 * broadcasts on the message bus, values in PersistantData, logged errors and the error window. The
 * fixture's constructor loads two tiny data tables and subscribes to the broadcasts, turning each
 * one heard into a line of text in events, so a test compares a whole sequence, order included.
 * Setting a stored value can broadcast too, so tests that seed values clear events before the call
 * they examine. GetAck's second argument stands for the parameters the request was sent with, and
 * some handlers are driven by those rather than by the reply.
 */
#include "NetworkFixture.hpp"
#include "backend/ActivityEvents.hpp"
#include "backend/ChangeLevelStarEvent.hpp"
#include "backend/FinishLevelEvent.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/GetUserRewardsInfoEvent.hpp"
#include "backend/LoginOrRegisterEvent.hpp"
#include "backend/ResourceEvents.hpp"
#include "backend/StartLevelEvent.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LifeChangeArgs.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

// Reply handlers on canned reply texts: no network.
class ReplyHandlersTest : public TestSupport::EngineFixture {
protected:
    ReplyHandlersTest()
    {
        // The slot and the fixture share this window, so a test can read from its counters what a
        // handler showed.
        windows = std::make_shared<TestSupport::RecordingWindows>();
        ServiceSlot<ILocalWindows>::Register(windows);
        // These two small tables fix the numbers the tests rely on: buff 7 is known and 404 is
        // not, and the level table ends at id 10.
        GameDataModule::GameDataManager::CacheDataSet(
            "BuffDataSet", R"({"BuffDataList": [{"id": 7, "type": 5, "isSingle": true}]})");
        GameDataModule::GameDataManager::CacheDataSet(
            "LevelDataSet", R"({"LevelDataList": [{"id": 1}, {"id": 10}]})");
        GameDataModule::GameDataManager::CacheBaseSets();
        auto& bus = Engine::MessageBus::Instance();
        for (const char* name :
            { "FinishLevelAck", "StartLevelAck", "ChangeLevelStarAck", "AddRewardsAck", "AddBaseResource",
                "ItemAddEventAck", "ActivitySignInEventAck", "LoginOrRegisterAck", "GetUserBaseInfoAck",
                Native::GameEvent::HideLoadingMask, Native::GameEvent::CoinCountChanged,
                Native::GameEvent::DiamondCountChanged, Native::GameEvent::LifeCountChanged }) {
            // The name is captured by value, so each listener keeps its own; capturing the loop
            // variable by reference would leave it dangling once the loop moved on.
            bus.AddListener(name, [this, name](const std::any& payload) {
                std::string entry = name;
                // The pointer form of any_cast gives null unless the type matches exactly, so a
                // payload of a type not tried here leaves just the bare name. An int of 10 sent
                // with CoinCountChanged becomes "CoinCountChanged 10".
                if (const bool* flag = std::any_cast<bool>(&payload))
                    entry += *flag ? " true" : " false";
                if (const int* number = std::any_cast<int>(&payload))
                    entry += " " + std::to_string(*number);
                if (const auto* life = std::any_cast<Native::LifeChangeArgs>(&payload))
                    entry += life->changeType == Native::LifeAddType::OtherWay ? " OtherWay"
                                                                               : " NativeIncrease";
                // Ids are appended one by one, so {3, 9} gives " 3 9". An empty list reads the
                // same as no payload.
                if (const auto* ids = std::any_cast<std::vector<int>>(&payload))
                    for (int id : *ids)
                        entry += " " + std::to_string(id);
                events.push_back(entry);
            });
        }
    }

    // Builds the parameters through the request's own AddParams, so a handler finds the same keys
    // and text forms as after a real send: level 5, user u1, bonus 10, score 1200, the given
    // result and 3 stars.
    static ParamMap FinishParams(bool isWin)
    {
        ParamMap param;
        FinishLevelNetReq request({ 5, "u1", 10, 1200, isWin, 3 });
        FinishLevelEvent::AddParams(request.args, param);
        return param;
    }

    std::shared_ptr<TestSupport::RecordingWindows> windows;
    std::vector<std::string> events;
};

TEST_F(ReplyHandlersTest, ACodeOf200AsTextFailsTheStrictTestAndPassesTheLenientOne)
{
    TestSupport::LogCapture log;
    PersistantData::coin(5);
    // Drops whatever the seeding of the coin broadcast, so only the reply's own messages are
    // compared.
    events.clear();
    // This handler wants the number 200. The text "200" counts as a failure, so the coin stays 5
    // instead of becoming 99, yet the acknowledgement is still sent.
    GetUserBaseInfoNetReq({ "u1" }).GetAck(
        R"({"code": "200", "message": "no", "data": {"user": {"coin": 99}}})", {});
    EXPECT_EQ(PersistantData::coin(), 5);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "\"no\"" })) << "the message in its JSON form";
    EXPECT_EQ(events, std::vector<std::string> { "GetUserBaseInfoAck" });

    events.clear();
    // Login accepts the same text code. The numeric user id 12345 is stored as the text "12345",
    // and isRegister 1 counts as registered.
    LoginOrRegisterNetReq({ "m" }).GetAck(
        R"({"code": "200", "data": {"userId": 12345, "isRegister": 1}})", {});
    EXPECT_EQ(PersistantData::userId(), "12345");
    EXPECT_TRUE(PersistantData::IsRegister());
    EXPECT_EQ(events, std::vector<std::string> { "LoginOrRegisterAck true" });
    LoginOrRegisterNetReq({ "m" }).GetAck(
        R"({"code": 200, "data": {"userId": "abc", "isRegister": true}})", {});
    EXPECT_EQ(PersistantData::userId(), "abc");
    EXPECT_FALSE(PersistantData::IsRegister()) << "a JSON true is not \"1\"";
}

TEST_F(ReplyHandlersTest, FinishLevelAcknowledgesOnlyOnSuccessAndAlwaysHidesTheMask)
{
    TestSupport::LogCapture log;
    // An empty data block is still a success, but it creates no level record, even though the
    // parameters name level 5.
    FinishLevelNetReq({}).GetAck(R"({"code": 200, "message": "", "data": {}})", FinishParams(true));
    EXPECT_EQ(events, (std::vector<std::string> { "FinishLevelAck true", "HideLoadingMask" }));
    EXPECT_TRUE(PersistantData::levelDataDict().empty());

    events.clear();
    FinishLevelNetReq({}).GetAck(R"({"code": 500, "message": "down", "data": {}})", FinishParams(false));
    EXPECT_EQ(events, std::vector<std::string> { "HideLoadingMask" });
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "\"down\"" }));

    // The message order of a full reply: level, buffs, items, then the user's change messages.
    events.clear();
    // The coin message carries the difference, not the new total: from 100 to the reply's 110 it
    // announces 10. The second clear removes the message caused by this seeding.
    PersistantData::coin(100);
    events.clear();
    FinishLevelNetReq({}).GetAck(
        R"({"code": 200, "data": {"level": {"levelId": 5, "score": 1200, "winCount": 1,
        "levelStar": 3}, "buffs": [{"type": 7, "timestamp": 99}, {"type": 404, "timestamp": 1}],
        "items": [{"itemId": 101, "num": 2}], "user": {"userId": "u1", "coin": 110, "life": 0}}})",
        FinishParams(true));
    EXPECT_EQ(events,
        (std::vector<std::string> { "CoinCountChanged 10", "FinishLevelAck true", "HideLoadingMask" }));
    EXPECT_EQ(PersistantData::levelDataDict()[5].levelStar, 3);
    EXPECT_EQ(PersistantData::itemDict()[101], 2);
    // count is used here because operator[] on a map would insert the missing key and so hide its
    // absence.
    EXPECT_EQ(PersistantData::buffDict().count(7), 1u);
    EXPECT_EQ(PersistantData::buffDict().count(404), 0u) << "a buff the table does not know is skipped";
}

TEST_F(ReplyHandlersTest, AStartLevelReplyThatCannotBeReadStillHidesTheMaskAndShowsTheError)
{
    // The brackets balance, so this is well-formed JSON that is merely nested 60000 deep. A reader
    // that recursed once per level could run out of stack on it.
    const std::string deep
        = R"({"code": 200, "data": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // The bodies cover missing data, text that is no JSON, data that is not an object, a number
    // too large for a double (1e400) and extreme nesting. Code 200 alone is therefore not enough
    // for an acknowledgement.
    for (const std::string& body : { std::string(R"({"code": 200, "message": ""})"), std::string("not json"),
             std::string(R"({"code": 200, "data": 3})"),
             std::string(R"({"code": 200, "data": {"user": 1e400}})"), deep }) {
        // Both records build up across calls, so they are reset for each body; otherwise the
        // second body would be compared with two masks and two windows.
        events.clear();
        windows->shown = 0;
        StartLevelNetReq({}).GetAck(body, {});
        EXPECT_EQ(events, std::vector<std::string> { "HideLoadingMask" }) << body.substr(0, 60);
        EXPECT_EQ(windows->shown, 1) << body.substr(0, 60);
    }
    // A block of the wrong types is skipped and logged; the acknowledgement still comes.
    TestSupport::LogCapture log;
    events.clear();
    StartLevelNetReq({}).GetAck(R"({"code": 200, "data": {"user": {"coin": "lots"}, "items": 5}})", {});
    EXPECT_EQ(events, (std::vector<std::string> { "StartLevelAck", "HideLoadingMask" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "\"user\" block is malformed" }));
}

TEST_F(ReplyHandlersTest, EqualValuesSendNoChangeMessage)
{
    // The seeds match the reply's coin, diamond and life, so storing them again must stay silent.
    // Star differs, but the fixture listens for no star message, so only its stored value is
    // checked.
    PersistantData::coin(7);
    PersistantData::diamond(3);
    PersistantData::life(4);
    events.clear();
    GetUserBaseInfoNetReq({}).GetAck(
        R"({"code": 200, "data": {"user": {"userId": "u", "coin": 7, "diamond": 3, "life": 4, "star": 9}}})",
        {});
    EXPECT_EQ(events, std::vector<std::string> { "GetUserBaseInfoAck" });
    EXPECT_EQ(PersistantData::star(), 9);
}

TEST_F(ReplyHandlersTest, AddedLivesAnnounceTheGainTwiceAndAFailureAcknowledgesNothing)
{
    PersistantData::life(2);
    events.clear();
    // Going from 2 lives to 5 sends two life messages that differ in their change type, OtherWay
    // first, and both come before the acknowledgement. The recorded lines hold the type, not the
    // number of lives.
    AddBaseResourceNetReq({}).GetAck(R"({"code": 200, "data": {"user": {"userId": "u", "life": 5}}})", {});
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "LifeCountChanged OtherWay", "LifeCountChanged NativeIncrease", "AddBaseResource" }));
    events.clear();
    AddBaseResourceNetReq({}).GetAck(R"({"code": 400, "message": "no"})", {});
    EXPECT_TRUE(events.empty());
}

TEST_F(ReplyHandlersTest, LevelStarsAcknowledgeTheirStarsOnlyOnSuccess)
{
    // The request and its parameters are empty, so the 3 in the acknowledgement can only come from
    // the reply's level block.
    ChangeLevelStarNetReq({}).GetAck(
        R"({"code": 200, "data": {"level": {"levelId": 2, "levelStar": 3}}})", {});
    EXPECT_EQ(events, std::vector<std::string> { "ChangeLevelStarAck 3" });
    events.clear();
    ChangeLevelStarNetReq({}).GetAck(R"({"code": 400, "message": "no"})", {});
    EXPECT_TRUE(events.empty());
}

TEST_F(ReplyHandlersTest, ARewardIsKeptOnceAndARewardListMayRepeatAnEntry)
{
    TestSupport::LogCapture log;
    PersistantData::userId() = "u1";
    // The reply holds no reward, so the one stored comes from the request's own arguments. The
    // second claim logs an error and leaves a single entry, but is acknowledged all the same.
    AddRewardsNetReq({ "u1", 7 }).GetAck(R"({"code": 200, "data": {}})", {});
    AddRewardsNetReq({ "u1", 7 }).GetAck(R"({"code": 200, "data": {}})", {});
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "已经领取了礼包" }));
    EXPECT_EQ(PersistantData::rewardDataDict().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string> { "AddRewardsAck", "AddRewardsAck" }));

    // The dictionary is keyed by rewardsId, not by id. Both entries have key 9, so the later one
    // replaces the earlier and id 2 remains.
    GetUserRewardsInfoNetReq({}).GetAck(
        R"({"code": 200, "data": {"rewards": [{"id": 1, "rewardsId": 9}, {"id": 2, "rewardsId": 9}]}})", {});
    EXPECT_EQ(PersistantData::rewardDataDict()[9].id, 2);
}

TEST_F(ReplyHandlersTest, AddedItemsAreReportedOnlyWhenTheServerTookThem)
{
    // The reply's item list is empty, so the ids 3 and 9 in the acknowledgement are taken from the
    // request. A refusal is still acknowledged, but without ids.
    ItemAddEventNetReq({ "u1", { 3, 9 }, { 1, 1 } }).GetAck(R"({"code": 200, "data": {"items": []}})", {});
    ItemAddEventNetReq({ "u1", { 3, 9 }, { 1, 1 } }).GetAck(R"({"code": 400, "message": "no"})", {});
    EXPECT_EQ(events, (std::vector<std::string> { "ItemAddEventAck 3 9", "ItemAddEventAck" }));
}

TEST_F(ReplyHandlersTest, AnActivityClaimReportsWhetherTheServerGrantedIt)
{
    // A refused claim is acknowledged with false rather than met with silence, so a listener hears
    // an outcome either way.
    ActivitySignInNetReq({ "u1", 11 }).GetAck(R"({"code": 200, "data": {"user": {"coin": 50}}})", {});
    ActivitySignInNetReq({ "u1", 11 }).GetAck(R"({"code": 409, "message": "already signed in today"})", {});
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "CoinCountChanged 50", "ActivitySignInEventAck true", "ActivitySignInEventAck false" }));
}

TEST_F(ReplyHandlersTest, TheCurrentLevelFollowsTheHighestRecordAndTheTablesLastRow)
{
    struct Case {
        std::vector<LevelInfoData> records;
        int current;
    };
    // With no records the level is 1. A highest record of 3 gives 4 when its last two fields are
    // set, but stays 3 when they are zero. Record 10 is the table's last row, so there is no step
    // to 11, and a record of 12, beyond the table, is returned as it is.
    const std::vector<Case> cases = {
        { {}, 1 },
        { { { 1, 0, 0, 1, 1 }, { 3, 0, 0, 1, 2 } }, 4 },
        { { { 1, 0, 0, 1, 1 }, { 3, 0, 2, 0, 0 } }, 3 },
        { { { 10, 0, 0, 1, 1 } }, 10 },
        { { { 12, 0, 0, 1, 1 } }, 12 },
    };
    for (const Case& c : cases) {
        // The dictionary outlives each case, so records left from an earlier one could otherwise
        // be the highest.
        PersistantData::levelDataDict().clear();
        for (const auto& record : c.records)
            PersistantData::levelDataDict()[record.id] = record;
        EXPECT_EQ(PersistantData::CurrentLevel(), c.current) << c.records.size();
    }
    // With no records left, the failure count must fall back to 0.
    PersistantData::levelDataDict().clear();
    EXPECT_EQ(PersistantData::FailedCount(), 0);
}

} // namespace
