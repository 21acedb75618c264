#include "LocalUITestSupport.hpp"

#include "engine/core/Time.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/localui/LoadingWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Native::GameEvent;

class LoadingStagesTest : public LocalUIFixture<> {
protected:
    // Lets a stage's bar tween (1 s) run out.
    void Wait() { StepSeconds(1.1); }

    // Stages 1 to 5, each waited on, then ended by its event.
    void PassTheFirstFiveStages()
    {
        for (const char* event : { GameEvent::GetGameVersionInfoFinish, GameEvent::AutoLoginFinish,
                 GameEvent::LoadDllFinish, GameEvent::LoadGameDataFinish, GameEvent::GetUserInfoFinish }) {
            Wait();
            Send(event);
        }
    }

    // Logs "called" when the hot-update layer is asked to build the map.
    void WatchTheMapGenerator()
    {
        Engine::TypeRegistry::Instance().RegisterStatic(
            "HotfixModule.MainMapCreator", "InitForHotfix", [this](Engine::Arguments&) {
                trace.push_back("GenMap");
                return std::any();
            });
    }

    static float Seconds(const char* stage)
    {
        const float* seconds = LoadingWindow::LoadInfoDic().Find(stage);
        return seconds ? *seconds : NAN;
    }
};

TEST_F(LoadingStagesTest, FirstFiveStagesFillTheBarInFifthsWithTheirLinesTimesAndLoginSteps)
{
    Open();
    const char* events[] = { GameEvent::GetGameVersionInfoFinish, GameEvent::AutoLoginFinish,
        GameEvent::LoadDllFinish, GameEvent::LoadGameDataFinish, GameEvent::GetUserInfoFinish };
    const char* stages[] = { "GetGameVersionInfoStage", "AutoLoginFinishStage", "LoadDllFinishStage",
        "LoadGameDataStage", "GetUserInfoStage" };
    // Each line is set when its stage starts, at 0, 1.1, 2.2 ... seconds: the dots follow the second.
    const char* lines[] = { "Getting version information.  ", "Connecting to server.. ",
        "Loading Dll file...", "Loading data file.  ", "Loading player information.. " };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(stages[i]);
        EXPECT_EQ(Line(), lines[i]);
        StepSeconds(0.5);
        const float waiting = 0.95f * 0.2f * static_cast<float>(i + 1);
        EXPECT_GT(Bar(), 0.2f * static_cast<float>(i));
        EXPECT_LT(Bar(), waiting) << "half-way through its tween";
        StepSeconds(0.6);
        EXPECT_NEAR(Bar(), waiting, 1e-5f) << "waits at 95 % of its target";
        Send(events[i]);
        // The bundle stage after the fifth starts its bar anew.
        const float after = i < 4 ? 0.2f * static_cast<float>(i + 1) : 0.f;
        EXPECT_NEAR(Bar(), after, 1e-5f) << "jumps to its target";
        EXPECT_FLOAT_EQ(Seconds(stages[i]), 1.1f);
    }
    EXPECT_EQ(analytics->steps,
        (std::vector<std::string> {
            "version 0", "userid 1100", "hotfix 2200", "information 3300", "bundle 5500" }));
    EXPECT_EQ(Line(), "Detect resource updates...");
}

TEST_F(LoadingStagesTest, AnEarlyEventEndsItsStageAtOnceAndTheChainGoesOnFromThere)
{
    Open();
    WatchTheMapGenerator();
    StepSeconds(0.5);
    Send(GameEvent::LoadDllFinish); // before its stage has started
    EXPECT_FLOAT_EQ(Seconds("LoadDllFinishStage"), 0.f);
    EXPECT_FLOAT_EQ(Bar(), 0.f) << "the target of a stage that never started";
    EXPECT_EQ(Line(), "Loading data file.  ") << "the stage after it starts";

    Wait();
    Send(GameEvent::GetGameVersionInfoFinish);
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
    Wait();
    Send(GameEvent::AutoLoginFinish);
    // The ended stage starts again and waits for an event that has passed.
    EXPECT_TRUE(Line().starts_with("Loading Dll file"));
    Wait();
    EXPECT_NEAR(Bar(), 0.57f, 1e-5f);

    // Without bundles the bundle stage never ends: LoadAssets ends the stage after it, which never
    // started, and the map stage begins.
    Send(GameEvent::LoadGameDataFinish);
    Send(GameEvent::GetUserInfoFinish);
    Wait();
    EXPECT_TRUE(Line().starts_with("Detect resource updates"));
    Send(GameEvent::LoadAssets);
    EXPECT_FLOAT_EQ(Seconds("LoadGameAssetsStage"), 0.f);
    EXPECT_TRUE(std::isnan(Seconds("DownLoadAssetStage")));
    EXPECT_TRUE(Line().starts_with("Generating map"));
    EXPECT_TRUE(trace.empty()) << "a returning player's map is built by the main window";
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "<color=red>开始生成地图</color>" }));
    EXPECT_TRUE(WindowShown());
}

TEST_F(LoadingStagesTest, TheMapStageFollowsTheMapGeneratorThenWritesTheSummary)
{
    Open().StartLoading();
    PassTheFirstFiveStages();
    Send(GameEvent::LoadAssets); // at 5.5 s; stage 7 ends before it starts: 0 s
    StepSeconds(0.7);
    Send(GameEvent::SendMapGenProgress, 0.5f);
    Wait();
    EXPECT_NEAR(Bar(), 0.5f, 1e-5f);
    EXPECT_EQ(Line(), "Map generation progress:50%.. "); // last set at 7.2 s
    Send(GameEvent::SendMapGenProgress, 0.989f);
    Wait();
    EXPECT_EQ(Line(), "Map generation progress:98%...");
    Send(GameEvent::SendMapGenProgress, 0.99f);
    Wait();
    EXPECT_EQ(Line(), "About to enter the game.  ");

    analytics->steps.clear();
    Send(GameEvent::GenMapFinish); // at 9.5 s
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "<color=red>地图加载结束准备进入关卡</color>" }));
    EXPECT_FLOAT_EQ(Seconds("GenMapStage"), 4.f);
    EXPECT_EQ(analytics->steps, std::vector<std::string> { "map 9500" });
    // 5 x 1.1 s, 0 s and 4 s.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "<color=green>本次加载总共花费了<color=red>9.5" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
        { "<color=yellow>GetGameVersionInfoStage</color> 花费了<color=red>1.1s</color> "
          "占总时间的<color=red>11.58%</color>\n" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
        { "<color=yellow>LoadGameAssetsStage</color> 花费了<color=red>0s</color> "
          "占总时间的<color=red>0.00%</color>\n" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
        { "<color=yellow>GenMapStage</color> 花费了<color=red>4s</color> "
          "占总时间的<color=red>42.11%</color>\n" }));
    EXPECT_FALSE(WindowShown()) << "a returning player goes to the map: the last stage ends at once";
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "加载结束 关闭loading窗口" }));

    StepSeconds(2.0);
    EXPECT_EQ(analytics->steps.size(), 1u) << "the start-up stopwatch has stopped";
}

// Who goes straight into a level: the last stage waits for the level scene, and a player who
// registered in this launch has the map built at once by the map stage.
struct EnterLevelCase {
    const char* name;
    bool directEnter; // the constant "isNewUserDirectEnterLevel"
    bool isRegister;
    int level;
    int life;
    bool waitsForLevel;
    bool buildsMapAtOnce;
};

class EnterLevelTest : public LoadingStagesTest, public ::testing::WithParamInterface<EnterLevelCase> { };

TEST_P(EnterLevelTest, TheLastStageWaitsForTheLevelOnlyForAPlayerWhoGoesStraightIn)
{
    const EnterLevelCase& c = GetParam();
    SetDirectEnterLevel(c.directEnter);
    backend->isRegister = c.isRegister;
    backend->currentLevel = c.level;
    backend->life = c.life;
    WatchTheMapGenerator();
    Open();
    PassTheFirstFiveStages();
    Send(GameEvent::LoadAssets);
    EXPECT_EQ(trace.size(), c.buildsMapAtOnce ? 1u : 0u);
    Send(GameEvent::GenMapFinish);
    ASSERT_EQ(WindowShown(), c.waitsForLevel);
    if (!c.waitsForLevel)
        return;
    EXPECT_TRUE(Line().starts_with("Enter Level"));
    Wait();
    EXPECT_NEAR(Bar(), 0.95f, 1e-5f);
    Send(GameEvent::GameSceneLoadFinish);
    EXPECT_FLOAT_EQ(Bar(), 1.f);
    EXPECT_FALSE(WindowShown());
}

INSTANTIATE_TEST_SUITE_P(Players, EnterLevelTest,
    ::testing::Values(EnterLevelCase { "ConstantOffNewPlayer", false, true, 1, 5, false, false },
        EnterLevelCase { "ReturningPastLevelOne", true, false, 5, 5, false, false },
        EnterLevelCase { "NewPlayer", true, true, 1, 5, true, true },
        EnterLevelCase { "ReturningOnLevelOneWithALife", true, false, 1, 1, true, false },
        EnterLevelCase { "ReturningOnLevelOneWithoutLives", true, false, 1, 0, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingStagesTest, TheLevelSceneClosesTheWindowEvenBeforeTheMapIsBuilt)
{
    Open();
    PassTheFirstFiveStages();
    Send(GameEvent::LoadAssets);
    Send(GameEvent::GameSceneLoadFinish);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "<color=red>关卡加载结束准备进入关卡</color>" }));
    EXPECT_FALSE(WindowShown());
}

} // namespace
