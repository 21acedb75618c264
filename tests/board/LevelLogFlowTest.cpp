// The replay log as the level controller writes it, and the test restart a replay plays on.
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/replay/LevelLog.hpp"
#include "engine/io/Files.hpp"

#include "support/LevelRunner.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;
using MatchCore::Log::LevelLog;

namespace {

class LevelLogFlowTest : public LevelTest::LevelRunner {
protected:
    static void Collect(LevelTargetType kind, int count)
    {
        const DoLevelTargetArgs args(static_cast<int>(kind));
        for (int i = 0; i < count; ++i)
            BoardContext::Instance().DoTarget(kind, args);
    }
};

TEST_F(LevelLogFlowTest, EachAttemptStartsItsLogAndEndsItWithTheResult)
{
    Data::LevelAssetData level = LevelTest::AsciiLevel({ ". . .", ". . .", ". . ." }, 10);
    LevelTest::AddGoal(level, LevelTargetType::Red, 2);
    LevelTest::AddGoal(level, LevelTargetType::Box, 1);
    ASSERT_TRUE(Play(level));
    const std::string header = "当前关卡：9001\n当前关卡种子：7\n当前关卡目标：Red,Box \n";
    EXPECT_EQ(LevelLog::Instance().GetLog(), header);

    Core().ChangeGameState(GameState::PreLose);
    EXPECT_EQ(LevelLog::Instance().GetLog(), header + "游戏失败\n结果统计：\n行动步数：0\n");

    // A new attempt starts a new log; a win counts the moves used.
    ASSERT_TRUE(Play(9001));
    Core().ConsumeLimit();
    Core().ConsumeLimit();
    Core().ConsumeLimit();
    Collect(LevelTargetType::Red, 2);
    Collect(LevelTargetType::Box, 1);
    ASSERT_EQ(Core().GameState(), GameState::PreWin);
    ASSERT_TRUE(StepUntil([&] { return LevelLog::Instance().GetLog().size() > header.size(); }, 2.0));
    EXPECT_EQ(LevelLog::Instance().GetLog(), header + "游戏胜利\n结果统计：\n行动步数：3\n");
    EXPECT_EQ(Engine::Files::ReadText(LevelLog::Instance().Path()), LevelLog::Instance().GetLog());
}

TEST_F(LevelLogFlowTest, BuildingTheBoardsStartsTheLogOnce)
{
    // A folder where the file should be: each start of a log says so, once per start.
    std::filesystem::remove(LevelLog::Instance().Path());
    std::filesystem::create_directories(LevelLog::Instance().Path());
    Data::LevelAssetData level = LevelTest::AsciiLevel({ ". . .", ". . .", ". . ." }, 10);
    LevelTest::AddGoal(level, LevelTargetType::Red, 2);
    TestSupport::LogCapture capture;
    ASSERT_TRUE(Play(level));
    const auto starts = std::count_if(capture.lines.begin(), capture.lines.end(),
        [](const TestSupport::LogCapture::Line& line) { return line.text.find("新建日志错误:") == 0; });
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(LevelLog::Instance().GetLog(), "当前关卡：9001\n当前关卡种子：7\n当前关卡目标：Red \n");
}

TEST_F(LevelLogFlowTest, TheTestRestartPlaysTheLevelAgainWithTheChosenSeed)
{
    Data::LevelAssetData level
        = LevelTest::AsciiLevel({ "^ ^ ^ ^", ". . . .", ". . . .", ". . . ." }, 10, FillType::FillEmpty, 7);
    LevelTest::AddGoal(level, LevelTargetType::Red, 5);
    ASSERT_TRUE(Play(level));
    const std::vector<std::string> seven = Board();
    StepFrames(50);
    Core().ConsumeLimit();

    CoreManager::TestLevel(9001, 4242, false);
    StepFrames(1);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    EXPECT_EQ(RandomSeed::Seed(), 4242);
    EXPECT_EQ(Core().CurrentLevelData()->Seed, 4242);
    EXPECT_EQ(Core().Limit(), 10);
    EXPECT_LT(Core().GameRunFrame(), 50);
    EXPECT_EQ(LevelLog::Instance().GetLog(), "当前关卡：9001\n当前关卡种子：4242\n当前关卡目标：Red \n");
    const std::vector<std::string> other = Board();

    // Seed 0 takes the level file's; the board of seed 7 comes back, and the asset id may be given.
    CoreManager::TestLevel(9001, 0, true);
    StepFrames(1);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    EXPECT_EQ(RandomSeed::Seed(), 7);
    EXPECT_EQ(Board(), seven);
    EXPECT_NE(other, seven);
}

TEST_F(LevelLogFlowTest, TheTestRestartOfAnUnlistedLevelIsLoggedAndStartsNothing)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ ". . .", ". . ." }, 5)));
    TestSupport::LogCapture log;
    CoreManager::TestLevel(777, 3, false);
    StepFrames(2);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "777" }));
    EXPECT_EQ(Core().GameState(), GameState::Pause);
    EXPECT_EQ(Core().CurrentField(), nullptr);
}

} // namespace

#ifndef NDEBUG
TEST_F(LevelLogFlowTest, DeveloperCommandsRestartWithASeedAndShowTheUserIdInDebugBuilds)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ ". . .", ". . ." }, 5)));
    CoreManager::DebugTestLevel2(9001, 31);
    StepFrames(1);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    EXPECT_EQ(RandomSeed::Seed(), 31);
    CoreManager::DebugTestLevel(9001);
    StepFrames(1);
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }));
    EXPECT_EQ(RandomSeed::Seed(), 7);

    TestSupport::LogCapture log;
    CoreManager::DebugShowUserID();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "PersistantData.userId" }));
    Engine::TypeRegistry::Instance().RegisterStatic(
        "PersistantData", "userId", [](Engine::Arguments&) { return std::any(std::string("u-42")); });
    CoreManager::DebugShowUserID();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "用户ID为:u-42" }));

    LevelLog::DebugLevelLog();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "当前关卡种子：7" }));
}
#endif
