/*
 * Checks the backend that answers from local data: login, the defaults of a new player, the
 * current level and the packaged version information, and then a whole start of the game. The
 * first fixture fills small data tables, so expected amounts can be traced to its constructor. Its
 * answers come within the call, so those tests step no frames. The last test instead opens the
 * start scene, runs frames until the game is initialised and then restarts it, which depends on
 * the account saved by the first start.
 */
#include "backend/BackendTypes.hpp"
#include "backend/GameVersionController.hpp"
#include "backend/GetUserBaseInfoEvent.hpp"
#include "backend/GetUserItemInfoEvent.hpp"
#include "backend/LoginController.hpp"
#include "backend/PersistantData.hpp"
#include "backend/SDKManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class LocalSaveStandInTest : public TestSupport::EngineFixture {
protected:
    LocalSaveStandInTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        using GameDataModule::GameDataManager;
        // These values supply the expected amounts below: 10 gems, 500 coins, a cap of 5 lives and
        // package 1 for a new player.
        GameDataManager::CacheDataSet("NormalConstantDataSet", R"({"NormalConstantDataList": [
            {"id": 1, "key": "FirstGems", "valuesList": ["10"]}, {"id": 2, "key": "FirstCoin", "valuesList": ["500"]},
            {"id": 3, "key": "CapOfLife", "valuesList": ["5"]}, {"id": 4, "key": "FirstStars", "valuesList": ["0"]},
            {"id": 5, "key": "RegisterWithPackageID", "valuesList": ["1"]}]})");
        GameDataManager::CacheDataSet("PackageDataSet",
            R"({"PackageDataList": [{"id": 1, "itemIdList": [101, 102], "itemNumList": [3, 1]}]})");
        // The ids leave a gap on purpose of the level test: the last row is the third one, with id
        // 10.
        GameDataManager::CacheDataSet(
            "LevelDataSet", R"({"LevelDataList": [{"id": 1}, {"id": 2}, {"id": 10}]})");
        GameDataManager::CacheDataSet("ConstantDataSet", R"({"ConstantDataList": [{"id": 1}]})");
        GameDataManager::CacheBaseSets();
    }

    void Listen(const char* name)
    {
        // Records the name with an int or bool payload added; another payload, or none, leaves the
        // bare name.
        Engine::MessageBus::Instance().AddListener(name, [this, name](const std::any& payload) {
            std::string entry = name;
            if (const int* change = std::any_cast<int>(&payload))
                entry += " " + std::to_string(*change);
            if (const bool* flag = std::any_cast<bool>(&payload))
                entry += *flag ? " true" : " false";
            events.push_back(entry);
        });
    }

    std::vector<std::string> events;
};

TEST_F(LocalSaveStandInTest, TheFirstLoginRegistersAndLaterOnesReturn)
{
    Listen("LoginOrRegisterAck");
    int finishes = 0;
    LoginController::Init();
    LoginController::AutoLogin([&] { ++finishes; });
    // The callback has run by the time AutoLogin returns.
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(PersistantData::IsRegister());
    // The account id is its own random one: the device identity never reaches it.
    const std::string account = PersistantData::userId();
    // A search backwards from position 0 can match just at the start, so this tests the prefix.
    EXPECT_EQ(account.rfind("local-", 0), 0u);
    EXPECT_EQ(account.find(SDKManager::DeviceIdentity()), std::string::npos);

    // The account now exists, so the same call logs in instead of registering and keeps the user
    // id.
    LoginController::AutoLogin([&] { ++finishes; });
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(PersistantData::IsRegister());
    EXPECT_EQ(PersistantData::userId(), account);
    EXPECT_EQ(events, (std::vector<std::string> { "LoginOrRegisterAck true", "LoginOrRegisterAck false" }));

    // A stray second answer does not finish a login step again.
    Engine::MessageBus::Instance().Broadcast("LoginOrRegisterAck", false);
    EXPECT_EQ(finishes, 2);
}

TEST_F(LocalSaveStandInTest, TheDefaultsOfANewPlayerAreAnnouncedBeforeTheAcknowledgement)
{
    for (const char* name : { Native::GameEvent::DiamondCountChanged, Native::GameEvent::CoinCountChanged,
             Native::GameEvent::LifeCountChanged, "GetUserBaseInfoAck", "GetUserItemInfoAck" })
        Listen(name);
    // Starts below the cap of 5 so that the default differs from the present value; anything
    // announced by this line is cleared.
    PersistantData::life(3);
    events.clear();

    GetUserBaseInfoEvent::GetDefaultAck();
    GetUserItemInfoEvent::GetDefaultAck();
    // The new amounts are announced before the acknowledgement, so whoever waits for
    // GetUserBaseInfoAck finds the data in place.
    EXPECT_EQ(events,
        (std::vector<std::string> { "DiamondCountChanged 10", "CoinCountChanged 500", "LifeCountChanged",
            "GetUserBaseInfoAck", "GetUserItemInfoAck" }));
    EXPECT_EQ(PersistantData::star(), 0);
    EXPECT_GT(PersistantData::lifesRegainStamp(), 0);
    // Package 1 pairs its two lists by position: item 101 with 3 pieces, item 102 with 1.
    EXPECT_EQ(PersistantData::itemDict(), (std::map<int, int> { { 101, 3 }, { 102, 1 } }));
}

TEST_F(LocalSaveStandInTest, TheCurrentLevelFollowsTheRecordsAndTheLevelTable)
{
    // Without any record the player is at level 1.
    EXPECT_EQ(PersistantData::CurrentLevel(), 1);
    auto& levels = PersistantData::levelDataDict();
    levels[1] = { 1, 100, 0, 1, 3 };
    levels[2] = { 2, 0, 2, 0, 0 };
    // Level 2 has a record but no win, so it is still the current one.
    EXPECT_EQ(PersistantData::CurrentLevel(), 2);
    levels[2].winCount = 1;
    // Once level 2 is won the answer moves on to 3, although the table has no row with that id.
    EXPECT_EQ(PersistantData::CurrentLevel(), 3);
    // The table's last row decides, not its largest id.
    levels[12] = { 12, 0, 0, 1, 1 };
    // Level 12 is won, but it lies beyond the last row's id 10, so the answer stays at 12 and does
    // not go on to 13.
    EXPECT_EQ(PersistantData::CurrentLevel(), 12);
    PersistantData::life(0);
    levels.clear();
    // Having no lives and no level records is not enough to make this true.
    EXPECT_FALSE(PersistantData::IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted());
}

TEST_F(LocalSaveStandInTest, ThePackagedVersionAnswerChoosesTheServer)
{
    // The entry's serverType is a zero-based index into ServerInfos, so 1 selects the second
    // server, "b/".
    WriteAsset(
        "Config/GameVersionInfo.json", R"({"GameVersionInfos": {"1": {"serverType": 1, "jsonVersion": 4}},
        "ServerInfos": [{"assetsURL": "a/"}, {"assetsURL": "b/"}]})");
    int finishes = 0;
    GameVersionController::Init([&] { ++finishes; }, {}, {});
    EXPECT_EQ(finishes, 1);
    ASSERT_TRUE(GameVersionController::ServerInfo());
    EXPECT_EQ(GameVersionController::ServerInfo()->assetsURL, "b/");
    EXPECT_EQ(GameVersionController::VersionInfo()->jsonVersion, 4);

    // Capturing starts after the first answer, so the message must come from the repeated call,
    // which reports that the version was already fetched and does not finish again.
    TestSupport::LogCapture log;
    GameVersionController::GetVersionInfo();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "版本号已获取成功过" }));
}

TEST_F(LocalSaveStandInTest, AnUnknownClientVersionIsAForcedUpdate)
{
    // The one entry is for version 2, so the client's own version finds none: the third callback
    // runs and the first does not.
    WriteAsset("Config/GameVersionInfo.json", R"({"GameVersionInfos": {"2": {}}, "ServerInfos": [{}]})");
    int finishes = 0;
    int enforced = 0;
    GameVersionController::Init([&] { ++finishes; }, {}, [&] { ++enforced; });
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(enforced, 1);
    EXPECT_TRUE(GameVersionController::LocalEnforceStatus());
}

// Takes the fixture's default instead of temporary assets and caches no tables itself, so the
// start loads its own data.
class ShippedStartTest : public TestSupport::EngineFixture { };

TEST_F(ShippedStartTest, TheFirstAndTheNextStartReachTheMainMapWithoutAnError)
{
    TestSupport::LogCapture log;
    BackendTypes::Register();
    StartScene::Open();
    // The data tables are read on worker threads, so the frames needed vary with the machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline turns a start that hangs into failed expectations after ten seconds; yielding
    // gives the worker threads a chance to run between frames.
    while (!GameManager::Instance().IsInited && std::chrono::steady_clock::now() < deadline) {
        StepFrames(1);
        std::this_thread::yield();
    }
    EXPECT_EQ(MacroSceneManager::Instance().GetCurSceneEnum(), SceneEnum::MainScene);
    EXPECT_TRUE(PersistantData::IsRegister());
    EXPECT_EQ(PersistantData::coin(), 500);
    for (const auto& line : log.lines)
        EXPECT_NE(line.type, Engine::LogType::Error) << line.text;

    // The network-error restart: a returning player now, and no second set of managers.
    MacroSceneManager::Instance().Restart();
    StepFrames(5);
    EXPECT_EQ(MacroSceneManager::Instance().GetCurSceneEnum(), SceneEnum::MainScene);
    EXPECT_FALSE(PersistantData::IsRegister());
    // The same capture has run since before the first start, so the count covers both.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
