#include "frame/startup/GameManager.hpp"

#include "SceneTestSupport.hpp"
#include "StartupTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/LevelDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/startup/StartScene.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace StartupTestSupport;

const char* const kStepEvents[]
    = { Native::GameEvent::GetGameVersionInfoFinish, Native::GameEvent::AutoLoginFinish,
          Native::GameEvent::LoadDllFinish, Native::GameEvent::LoadGameDataFinish,
          Native::GameEvent::GetUserInfoFinish, Native::GameEvent::DownLoadAssetFinsh,
          Native::GameEvent::LoadAssets, Native::GameEvent::GameSceneLoadFinish };

// Runs the start-up chain against fakes of the later subsystems and keeps one trace of the step
// events ("event:"), the log lines ("log:") and what the fakes were asked ("call:").
class StartChainTest : public TestSupport::EngineFixture {
protected:
    StartChainTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        Engine::Debug::SetEcho(false);
        previousSink_ = Engine::Debug::SetSink(
            [this](Engine::LogType, std::string_view line) { trace.push_back("log:" + std::string(line)); });
        ServiceSlot<IBackendServices>::Register(backend);
        ServiceSlot<ILocalWindows>::Register(windows);
        ServiceSlot<IAnalyticsServices>::Register(analytics);
        ServiceSlot<ILevelFlow>::Register(level);
        for (const char* name : kStepEvents)
            Engine::MessageBus::Instance().AddListener(
                name, [this, name](const std::any&) { trace.push_back(std::string("event:") + name); });
        RegisterFamily(trace, "GetUserBaseInfoEvent", "GetUserBaseInfoAck");
        RegisterFamily(trace, "GetActivityDataEvent", "GetActivityDataAck", Answer::Later);
        WriteTables(false);
        GameManager::Instance().ConfigSettings = ConfigSettings {};
    }

    ~StartChainTest() override
    {
        Engine::Debug::SetSink(previousSink_);
        Engine::Debug::SetEcho(true);
    }

    void WriteTables(bool newUserDirectEnterLevel)
    {
        WritePackagedTables(
            [this](const std::string& path, const std::string& text) { WriteAsset(path, text); },
            { { "GetUserBaseInfoEvent", "GetUserBaseInfoAck" },
                { "GetActivityDataEvent", "GetActivityDataAck" } },
            newUserDirectEnterLevel);
    }

    // Opens the start scene, runs until StartGame has finished (or `until` holds), then lets every
    // later answer of the fakes pass.
    void Launch(std::function<bool()> until = {})
    {
        StartScene::Open();
        const bool done
            = DriveUntil(until ? until : [] { return GameManager::Instance().IsAllStepExcuteFinish; });
        ASSERT_TRUE(done);
        StepSeconds(1.0);
    }

    // The entries of the trace that start with `prefix`, in order.
    std::vector<std::string> Only(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& entry : trace)
            if (entry.rfind(prefix, 0) == 0)
                found.push_back(entry);
        return found;
    }

    // The position of `entry` in the trace (fails the test when absent).
    std::ptrdiff_t At(const std::string& entry) const
    {
        auto it = std::find(trace.begin(), trace.end(), entry);
        EXPECT_NE(it, trace.end()) << entry;
        return it - trace.begin();
    }

    void ExpectInOrder(std::initializer_list<std::string> entries) const
    {
        auto from = trace.begin();
        for (const auto& entry : entries) {
            auto it = std::find(from, trace.end(), entry);
            ASSERT_NE(it, trace.end()) << "missing, or out of order: " << entry;
            from = it + 1;
        }
    }

    bool Has(const std::string& entry) const
    {
        return std::find(trace.begin(), trace.end(), entry) != trace.end();
    }

    Trace trace;
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>(trace);
    std::shared_ptr<FakeLocalWindows> windows = std::make_shared<FakeLocalWindows>(trace);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>(trace);
    std::shared_ptr<SceneTestSupport::RecordingLevelFlow> level
        = std::make_shared<SceneTestSupport::RecordingLevelFlow>(trace);

private:
    Engine::Debug::Sink previousSink_;
};

TEST_F(StartChainTest, TheFirstStartRunsEveryStepInOrderAndEndsOnTheMainMap)
{
    backend->versionAnswer = Answer::Later;
    Launch();

    EXPECT_EQ(Only("event:"),
        (Trace { "event:GetGameVersionInfoFinish", "event:AutoLoginFinish", "event:LoadDllFinish",
            "event:LoadGameDataFinish", "event:GetUserInfoFinish", "event:LoadAssets" }));
    ExpectInOrder({ "call:InitStatistics", "log:Channel: test", "log:Init", "call:InitChannel ",
        "call:LocalUIManager.Init", "call:InitAds", "call:InitLogin", "call:InitData", "call:InitVersion",
        "log:获取版本号信息完毕", "call:AutoLogin", "log:自动登录成功", "call:StartLoading",
        "log:HotfixLaunch Start", "log:加载热更代码DLL完毕", "log:HotfixModule InitGlobalManagers",
        "call:InitNetwork", "log:下载游戏数据完毕！", "call:PreLoadAds", "call:SendReq GetUserBaseInfoEvent",
        "call:SendReq GetActivityDataEvent", "event:GetUserInfoFinish", "log:ABTest：A包用户",
        "log:GameStart!", "log:<color=red>Execute EnterLevel</color>", "log:LoadScene", "log:游戏启动完毕",
        "event:LoadAssets", "call:InitEnergy", "call:InitBuff" });
    // The version check answers a frame later, so the first step's finish line, written after the
    // later steps that complete at once, comes before the version check's.
    ExpectInOrder({ "call:InitVersion", "log:SetGameSettings Step Finish", "log:获取版本号信息完毕" });
    EXPECT_FALSE(Has("call:InitBundles https://assets.test/"));
    EXPECT_EQ(MacroSceneManager::Instance().GetCurSceneEnum(), SceneEnum::MainScene);
    EXPECT_TRUE(GameManager::Instance().IsInited);
    EXPECT_TRUE(GameManager::Instance().IsAllStepExcuteFinish);
}

TEST_F(StartChainTest, WithBundlesTheChainWaitsForTheBaseBundles)
{
    GameManager::Instance().ConfigSettings->useBundles = true;
    // No bundles are packaged here: the bundle manager reports it through the network-error window.
    Launch([this] { return Has("call:ShowLocalWindow 1"); });

    ExpectInOrder({ "event:GetUserInfoFinish", "call:ShowLocalWindow 1" });
    EXPECT_FALSE(Has("log:GameStart!"));
    EXPECT_FALSE(Has("event:LoadAssets"));
    EXPECT_FALSE(GameManager::Instance().IsAllStepExcuteFinish);
    // The lives and buffs start once the batch's finish has handed over to the bundles.
    EXPECT_TRUE(Has("call:InitEnergy"));
}

struct DirectEntryCase {
    bool constantOn;
    bool isRegister;
    int currentLevel;
    int life;
    const char* batchCall;
    bool entersLevel;
};

class DirectEntryTest : public StartChainTest, public testing::WithParamInterface<DirectEntryCase> { };

TEST_P(DirectEntryTest, NewPlayersAndPlayersStillOnLevelOneGoStraightIntoTheLevel)
{
    const DirectEntryCase& c = GetParam();
    WriteTables(c.constantOn);
    backend->isRegister = c.isRegister;
    backend->currentLevel = c.currentLevel;
    backend->life = c.life;
    Launch();

    EXPECT_TRUE(Has(c.batchCall));
    EXPECT_EQ(Has("log:<color=red>EnterLevelWhenNewUser</color>"), c.entersLevel);
    EXPECT_EQ(Has("level.EnterLevel " + std::to_string(c.currentLevel)), c.entersLevel);
    EXPECT_EQ(MacroSceneManager::Instance().GetCurSceneEnum(),
        c.entersLevel ? SceneEnum::GameScene : SceneEnum::MainScene);
    // The level path never ends the chain, yet StartGame has finished.
    EXPECT_EQ(GameManager::Instance().IsInited, !c.entersLevel);
    EXPECT_EQ(Has("log:游戏启动完毕"), !c.entersLevel);
    EXPECT_TRUE(GameManager::Instance().IsAllStepExcuteFinish);
}

INSTANTIATE_TEST_SUITE_P(Players, DirectEntryTest,
    testing::Values(DirectEntryCase { true, true, 1, 5, "call:GetDefaultAck GetUserBaseInfoEvent", true },
        DirectEntryCase { true, false, 1, 1, "call:SendReq GetUserBaseInfoEvent", true },
        DirectEntryCase { true, false, 1, 0, "call:SendReq GetUserBaseInfoEvent", false },
        DirectEntryCase { true, false, 4, 5, "call:SendReq GetUserBaseInfoEvent", false },
        DirectEntryCase { false, true, 1, 5, "call:SendReq GetUserBaseInfoEvent", false }));

TEST_F(StartChainTest, ALevelAskedForOnTheCommandLineIsEnteredAfterStartUp)
{
    GameManager::Instance().DirectEnterLevelID = 3;
    Launch();

    ExpectInOrder({ "log:<color=red>Execute EnterLevel</color>", "level.EnterLevel 3",
        "log:<color=red>EnterLevelWhenNewUser</color>", "log:LoadScene", "level.Init" });
    EXPECT_TRUE(MacroSceneManager::Instance().IsInLevelScene());
    level->pendingInitFinish();
    ExpectInOrder(
        { "level.InitLevel 3", "level.StartLevel", "call:ShowBannerAd 5000", "event:GameSceneLoadFinish" });
}

TEST_F(StartChainTest, ARestartRunsTheShortChainAfterLeavingTheLevel)
{
    GameManager::Instance().DirectEnterLevelID = 2;
    Launch();
    ASSERT_TRUE(MacroSceneManager::Instance().IsInLevelScene());
    trace.clear();

    MacroSceneManager::Instance().Restart();
    StepSeconds(1.0);

    EXPECT_EQ(
        Only("event:"), (Trace { "event:AutoLoginFinish", "event:GetUserInfoFinish", "event:LoadAssets" }));
    ExpectInOrder({ "level.ClearLevel", "log:GameReStart!", "call:AutoLogin", "log:自动登录成功",
        "call:SendReq GetUserBaseInfoEvent", "call:SendReq GetActivityDataEvent", "event:GetUserInfoFinish",
        "log:LoadScene", "log:游戏启动完毕", "event:LoadAssets" });
    // Once per run: no second set of lives and buff listeners.
    EXPECT_FALSE(Has("call:InitEnergy"));
    EXPECT_FALSE(Has("call:InitVersion"));
    EXPECT_EQ(MacroSceneManager::Instance().GetCurSceneEnum(), SceneEnum::MainScene);

    // A later Init (an account switch) takes the restart chain too.
    trace.clear();
    GameManager::Instance().Init([] {});
    StepSeconds(1.0);
    EXPECT_TRUE(Has("log:GameReStart!"));
    EXPECT_FALSE(Has("log:No ConfigSettings!"));
    EXPECT_FALSE(Has("log:下载游戏数据完毕！"));
}

TEST_F(StartChainTest, AFailingCallByNameIsLoggedAtTheStepAndTheGameGoesOn)
{
    Engine::TypeRegistry::Instance().RegisterStatic("HotfixModule.UIManager", "Init",
        [](Engine::Arguments&) -> std::any { throw std::runtime_error("no canvas"); });
    Launch([this] { return Has("log:InitHotfixManagers.Execute threw: no canvas"); });

    EXPECT_FALSE(Has("event:LoadGameDataFinish"));
    StepFrames(5);
    EXPECT_FALSE(Engine::MainLoop::Instance().HasQuit());
}

TEST_F(StartChainTest, TheLevelTableGroupComesFromTheRemoteConfiguration)
{
    analytics->levelType = "1";
    WriteAsset(
        "JsonData/DataVersion.json", R"({"dataVersionDict": {"NormalConstantDataSet": 1, "ConstantDataSet": 1,
        "RequestInterfaceListDataSet": 1, "LevelDataSet": 1, "LevelDataABTestSet": 1, "PackageDataSet": 1}})");
    WriteAsset("JsonData/LevelDataSet.json", R"({"LevelDataList": [{"id": 1, "levelAssetId": 1}]})");
    WriteAsset("JsonData/LevelDataABTestSet.json",
        R"({"LevelDataABTestList": [{"id": 1, "levelAssetId": 101}, {"id": 2, "levelAssetId": 102}]})");
    Launch();

    EXPECT_TRUE(Has("log:ABTest：B包用户"));
    using namespace GameDataModule;
    for (const LevelDataSet* levels :
        { &GameDataManager::GetBaseDataSet<LevelDataSet>(), &GameDataCache::GetDataSet<LevelDataSet>() }) {
        ASSERT_EQ(levels->LevelDataList.size(), 2u);
        ASSERT_NE(levels->GetLevelDataByID(2), nullptr);
        EXPECT_EQ(levels->GetLevelDataByID(1)->levelAssetId, 101);
    }
}

TEST_F(StartChainTest, MissingConfigurationFallsBackToThePackagedFile)
{
    GameManager::Instance().ConfigSettings.reset();
    WriteAsset("Config/ConfigSettings.json",
        R"({"BundleIdentifier": "org.test.game", "useBundles": false, "saveType": 1})");
    Launch();
    ExpectInOrder({ "log:No ConfigSettings!", "call:InitChannel org.test.game" });
    EXPECT_EQ(GameManager::Instance().Settings().saveType, SaveType::Network);
}

class GameSettingsTest : public TestSupport::EngineFixture { };

TEST_F(GameSettingsTest, CleaningThePreferencesKeepsTheDeviceIdentity)
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    prefs.SetString("UserID", "device-1");
    prefs.SetInt("JsonVersion", 4);
    auto& manager = GameManager::Instance();
    manager.ConfigSettings = ConfigSettings {};
    manager.ConfigSettings->isCleanPrefs = true;

    manager.SetGameSettings();
    EXPECT_EQ(prefs.GetString("UserID"), "device-1");
    EXPECT_FALSE(prefs.HasKey("JsonVersion"));
}

TEST_F(GameSettingsTest, TaiwanAndHongKongGetTraditionalChinese)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    auto& manager = GameManager::Instance();
    manager.ConfigSettings = ConfigSettings {};
    manager.ConfigSettings->gameLanguage = GameLanguage::English;
    const struct {
        const char* locale;
        const char* language;
    } cases[] = { { "zh_TW.UTF-8", "ChineseTraditional" }, { "zh_HK", "ChineseTraditional" },
        { "en_US.UTF-8", "English" }, { "zh_CN.UTF-8", "English" } };
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        manager.SetLanguage();
        EXPECT_EQ(manager.LanguageName, c.language) << c.locale;
    }
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
