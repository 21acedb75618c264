#include "board/data/RandomSeed.hpp"
#include "board/data/StartLevelData.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tween/TweenManager.hpp"

#include "FieldTestSupport.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace MatchCore;

namespace {

std::size_t CountLines(const TestSupport::LogCapture& log, std::string_view text)
{
    std::size_t count = 0;
    for (const auto& line : log.lines)
        count += line.text == text ? 1 : 0;
    return count;
}

class HeldListener final : public IFieldListener {
public:
    bool CheckMotionless() override { return atRest; }
    bool atRest = false;
};

// The shipped level files and level table, with the test piece kind standing in for the colours.
class CoreManagerTest : public TestSupport::EngineFixture {
protected:
    CoreManagerTest()
    {
        RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        EntityKindRegistry& registry = EntityKindRegistry::Instance();
        registry.Register<BoardTest::TestFairy<FairyType::Red>>("MatchCore.RedFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Blue>>("MatchCore.BlueFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Yellow>>("MatchCore.YellowFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Purple>>("MatchCore.PurpleFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Green>>("MatchCore.GreenFairy");
        registry.Register<BoardTest::TestFairy<FairyType::Bread>>("MatchCore.BreadFairy");
        BoardTest::RegisterPlainShapes();
        std::ifstream file(std::filesystem::path(GAME_ASSETS_DIR) / "JsonData" / "LevelDataSet.json");
        std::stringstream text;
        text << file.rdbuf();
        GameDataModule::GameDataManager::CacheDataSet("LevelDataSet", text.str());
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::UpdateLevelLimit, [this](const std::any&) { ++limitEvents; });
    }

    void TearDown() override
    {
        CoreManager::Instance().ClearLevel();
        EngineFixture::TearDown();
    }

    // Level 1 through the pre-play pop-up's hand-over to FillEmpty.
    void PlayLevel1()
    {
        StartLevelData data;
        data.LevelID = 1;
        CoreManager& core = CoreManager::Instance();
        core.InitLevel(&data);
        core.StartLevel();
        ASSERT_EQ(core.GameState(), GameState::ShowLevelTarget);
        core.ChangeGameState(GameState::FillEmpty);
    }

    int limitEvents = 0;
};

TEST_F(CoreManagerTest, ShippedLevelLoadsBuildsItsBoardAndReachesPlaying)
{
    TestSupport::LogCapture log;
    PlayLevel1();
    CoreManager& core = CoreManager::Instance();
    EXPECT_EQ(core.GameState(), GameState::Playing);
    const std::vector<std::string> expected { "GameState.InitLevel", "GameState.PreLevel", "GameState.PrePlay",
        "GameState.ShowLevelTarget", "GameState.FillEmpty", "GameState.GenPreProps", "GameState.Playing" };
    std::vector<std::string> states;
    for (const auto& line : log.lines)
        if (line.text.rfind("GameState.", 0) == 0)
            states.push_back(line.text);
    EXPECT_EQ(states, expected);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    ASSERT_TRUE(core.CurrentLevelData().has_value());
    EXPECT_EQ(core.CurrentLevelData()->Seed, 1037);
    EXPECT_EQ(RandomSeed::Seed(), 1037);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "Level_1", "1037" }));
    EXPECT_EQ(core.Limit(), 20);
    ASSERT_EQ(core.FieldList().size(), 1u);
    ASSERT_NE(core.CurrentField(), nullptr);
    EXPECT_EQ(BoardContext::Instance().CurrentField(), core.CurrentField());
    EXPECT_FALSE(core.CurrentField()->GetAllSquare(false).empty());
    EXPECT_TRUE(core.IsSingleLevel());
    EXPECT_TRUE(core.CanMoveFairy());
}

TEST_F(CoreManagerTest, SameStateIsIgnoredExceptInitLevelAndPauseIsNotLogged)
{
    PlayLevel1();
    CoreManager& core = CoreManager::Instance();
    TestSupport::LogCapture log;
    core.ChangeGameState(GameState::Playing);
    EXPECT_EQ(CountLines(log, "GameState.Playing"), 0u);
    core.ChangeGameState(GameState::Pause);
    EXPECT_EQ(core.GameState(), GameState::Pause);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(core.GameIsCanFall());
    core.ChangeGameState(GameState::Playing);
    EXPECT_EQ(CountLines(log, "GameState.Playing"), 1u);

    // InitLevel twice reloads twice: each time the boards go and the seed restarts.
    RandomSeed::Range(0, 10);
    core.ChangeGameState(GameState::InitLevel);
    core.ChangeGameState(GameState::InitLevel);
    EXPECT_EQ(CountLines(log, "GameState.InitLevel"), 2u);
    EXPECT_TRUE(core.FieldList().empty());
    EXPECT_EQ(RandomSeed::CallTimes(), 0);
    core.StartLevel();
    EXPECT_EQ(core.GameState(), GameState::ShowLevelTarget);
}

TEST_F(CoreManagerTest, MovesAreCountedAndStopAtZero)
{
    PlayLevel1();
    CoreManager& core = CoreManager::Instance();
    limitEvents = 0;
    core.ConsumeLimit();
    core.ConsumeLimit();
    EXPECT_EQ(core.Limit(), 18);
    core.AddLimit(-18);
    EXPECT_EQ(core.Limit(), 0);
    EXPECT_EQ(limitEvents, 3);
    core.ConsumeLimit();
    EXPECT_EQ(core.Limit(), 0);
    EXPECT_EQ(limitEvents, 3);
    EXPECT_FALSE(core.CanMoveFairy());
    EXPECT_FALSE(core.CanUseItem());
    core.AddLimit(5);
    EXPECT_TRUE(core.CanUseItem());
}

TEST_F(CoreManagerTest, EachPhysicsStepInvokesTheEventOnceAndIsCounted)
{
    CoreManager& core = CoreManager::Instance();
    StepFrames(3);
    EXPECT_EQ(core.GameRunFrame(), 3);
    PlayLevel1();
    EXPECT_EQ(core.GameRunFrame(), 0);
    int calls = 0;
    BoardContext::Instance().onFixedUpdateEvent.Add([&] { ++calls; });
    StepFrames(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(core.GameRunFrame(), 5);
}

TEST_F(CoreManagerTest, TimeScaleFollowsTheSpeedsAndAStartResetsIt)
{
    CoreManager& core = CoreManager::Instance();
    core.SetGameSpeed(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 1.5f);
    core.SetAwardSpeed(0.5f);
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 2.f);
    PlayLevel1();
    EXPECT_FLOAT_EQ(core.GameSpeed(), 0.f);
    EXPECT_FLOAT_EQ(Engine::Time::Instance().TimeScale(), 1.f);
}

TEST_F(CoreManagerTest, ClearingALevelLeavesNoListenerRoutineOrTweenBehind)
{
    PlayLevel1();
    CoreManager& core = CoreManager::Instance();
    BoardContext& context = BoardContext::Instance();
    ASSERT_GT(context.onFixedUpdateEvent.Count(), 0u);
    context.AddFieldListener(std::make_shared<HeldListener>());
    core.StartCheckFallEndEvent(false, false);
    bool delayed = false;
    CoroutineManager::DelayToDo(0.1f, [&] { delayed = true; });
    bool tweened = false;
    TweenManager::Delay(0.1f, [&] { tweened = true; });

    core.ClearLevel();
    EXPECT_EQ(context.onFixedUpdateEvent.Count(), 0u);
    EXPECT_TRUE(context.FieldListeners().empty());
    EXPECT_EQ(context.CurrentField(), nullptr);
    EXPECT_TRUE(core.FieldList().empty());
    EXPECT_TRUE(core.IsFieldStatic());
    EXPECT_EQ(Engine::TweenEngine::Instance().ActiveCount(), 0u);
    StepSeconds(1.0);
    EXPECT_FALSE(delayed);
    EXPECT_FALSE(tweened);
}

TEST_F(CoreManagerTest, RestCheckWaitsForEveryListenerThenTestsTheLoss)
{
    PlayLevel1();
    CoreManager& core = CoreManager::Instance();
    int statics = 0;
    Engine::MessageBus::Instance().AddListener(Native::GameEvent::OnFieldStatic, [&](const std::any&) { ++statics; });
    auto listener = std::make_shared<HeldListener>();
    BoardContext::Instance().AddFieldListener(listener);
    core.AddLimit(-core.Limit());
    core.StartCheckFallEndEvent(false, false);
    StepSeconds(1.0);
    EXPECT_FALSE(core.IsFieldStatic());
    EXPECT_EQ(statics, 0);

    listener->atRest = true;
    StepSeconds(0.1);
    EXPECT_TRUE(core.IsFieldStatic());
    EXPECT_EQ(statics, 1);
    EXPECT_EQ(core.GameState(), GameState::Playing); // the loss comes 0.5 s after rest
    StepSeconds(0.5);
    EXPECT_EQ(core.GameState(), GameState::PreLose);
}

TEST_F(CoreManagerTest, TheLastGoalWinsAtOnceEvenAtZeroMovesAndOnlyInPlaying)
{
    CoreManager& core = CoreManager::Instance();
    core.Init({});
    PlayLevel1(); // 12 red pieces to collect
    BoardContext& context = BoardContext::Instance();
    const DoLevelTargetArgs red(static_cast<int>(LevelTargetType::Red));
    for (int i = 0; i < 11; ++i)
        context.DoTarget(LevelTargetType::Red, red);
    EXPECT_EQ(core.GameState(), GameState::Playing);

    core.ChangeGameState(GameState::Pause);
    context.DoTarget(LevelTargetType::Red, red);
    EXPECT_EQ(core.GameState(), GameState::Pause);

    core.ChangeGameState(GameState::Playing);
    core.AddLimit(-core.Limit());
    context.DoTarget(LevelTargetType::Red, red);
    EXPECT_EQ(core.GameState(), GameState::PreWin);
    EXPECT_TRUE(core.GameIsWinAfter());
    EXPECT_TRUE(core.GameIsCanFall());
}

// Level files that must not start, in a level table of their own.
class CoreManagerRefusalTest : public TestSupport::EngineFixture {
protected:
    CoreManagerRefusalTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        WriteAsset("MatchCoreJsonDatas/Level/Level_5.json", R"({"LevelID": 5, "Seed": 3, "LimitValue": 10, "Fields": []})");
        GameDataModule::GameDataManager::CacheDataSet("LevelDataSet",
            R"({"LevelDataList": [{"id": 1, "levelAssetId": 5}, {"id": 2, "levelAssetId": 6}]})");
    }
};

TEST_F(CoreManagerRefusalTest, AFaultyMissingOrUnlistedLevelIsLoggedAndDoesNotStart)
{
    CoreManager& core = CoreManager::Instance();
    const struct {
        int levelID;
        const char* logged;
    } cases[] = { { 1, "0 boards" }, { 2, "Level_6" }, { 3, "not in the level table" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelID);
        TestSupport::LogCapture log;
        StartLevelData data;
        data.LevelID = c.levelID;
        core.InitLevel(&data);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { c.logged }));
        core.StartLevel();
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "does not start" }));
        EXPECT_EQ(core.GameState(), GameState::InitLevel);
        EXPECT_FALSE(core.CurrentLevelData().has_value());
        EXPECT_TRUE(core.FieldList().empty());
    }
    TestSupport::LogCapture log;
    core.InitLevel(nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "没有关卡信息" }));
}

} // namespace
