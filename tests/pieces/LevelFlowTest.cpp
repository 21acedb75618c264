#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "pieces/PieceKinds.hpp"

#include "support/LevelRunner.hpp"
#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;

namespace {

// Whole levels played with the game's pieces: a match left on the board resolves when the turn's
// board-at-rest check looks for matches, as after a counted swap.
class LevelFlowTest : public LevelTest::LevelRunner {
protected:
    LevelFlowTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
    }

    // A one-board level that starts playing at once; nothing spawns.
    bool PlayBoard(const std::vector<std::string>& rows, LevelTargetType goal, int count, int limit)
    {
        Data::LevelAssetData level;
        level.Seed = 7;
        level.LimitValue = limit;
        level.Fields.push_back(TestSupport::AsciiBoard(rows));
        level.Fields.back().FillType = static_cast<int>(FillType::FillEmpty);
        LevelTest::AddGoal(level, goal, count);
        return Play(level);
    }

    // The turn after a counted swap with no move left.
    void EndTurnWithoutMoves()
    {
        Core().AddLimit(-Core().Limit());
        Core().StartCheckFallEndEvent(false, true);
    }
};

const std::vector<std::string> kCascade { "BYB", "YBY", "RRR" };

TEST_F(LevelFlowTest, TheLastGoalWinsDuringTheCascadeEvenWithNoMovesLeft)
{
    ASSERT_TRUE(PlayBoard(kCascade, LevelTargetType::Red, 3, 5));
    EndTurnWithoutMoves();
    ASSERT_TRUE(StepUntil([] { return Core().GameState() != GameState::Playing; }, 5.0));
    EXPECT_EQ(Core().GameState(), GameState::PreWin);
    // The pieces above the match have not come down yet, and the turn's check goes on.
    EXPECT_EQ(Board().front(), "BYB");
    EXPECT_FALSE(Core().IsFieldStatic());
    ASSERT_TRUE(StepUntil([] { return Core().GameState() == GameState::Win; }, 10.0));
    StepFrames(2);
    EXPECT_FALSE(bridge.Opened(NativeEnforceWindows::EnforcePreFailedWindow));
    EXPECT_TRUE(bridge.Opened(NativeEnforceWindows::EnforceCompletedWindow));
}

TEST_F(LevelFlowTest, WithGoalsOpenTheLossComesOnlyAfterTheBoardIsAtRest)
{
    ASSERT_TRUE(PlayBoard(kCascade, LevelTargetType::Red, 10, 5));
    bool motionlessAtStatic = false;
    int statics = 0;
    Engine::MessageBus::Instance().AddListener(Native::GameEvent::OnFieldStatic, [&](const std::any&) {
        ++statics;
        motionlessAtStatic = Core().CurrentField()->IsMotionless();
    });
    EndTurnWithoutMoves();
    ASSERT_TRUE(StepUntil([&] { return statics > 0; }, 10.0));
    EXPECT_TRUE(motionlessAtStatic);
    EXPECT_EQ(Core().GameState(), GameState::Playing);
    EXPECT_EQ(Board(), (std::vector<std::string> { "...", "BYB", "YBY" }));
    StepSeconds(0.45);
    EXPECT_EQ(Core().GameState(), GameState::Playing);
    StepSeconds(0.1);
    EXPECT_EQ(Core().GameState(), GameState::PreLose);
    EXPECT_EQ(bridge.Windows().back(), NativeEnforceWindows::EnforcePreFailedWindow);
}

} // namespace
