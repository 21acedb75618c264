// Shipped levels with a chocolate machine (and a magic hat), played by taking the hints, replay from
// their logs to the same logs and boards: the spread and the hat draw from the level's own random
// source.
#include "blockers/BlockerKinds.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/replay/LevelLog.hpp"
#include "pieces/PieceKinds.hpp"

#include "pieces/HintBot.hpp"
#include "support/AsciiBoard.hpp"
#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MatchCore;
using LevelTest::Core;
using MatchCore::Log::LevelLog;

namespace {

std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class BlockerReplayTest : public LevelTest::LevelRunner {
protected:
    BlockerReplayTest()
        : LevelRunner([] {
            RegisterPieceKinds();
            RegisterBlockerKinds();
        })
    {
    }

    static int Chocolates()
    {
        int count = 0;
        for (Square* square : Core().CurrentField()->GetAllSquare(false))
            if (const auto& block = square->CurrentBlock();
                block && block->BlockType() == BlockType::Chocolate)
                ++count;
        return count;
    }

    static bool ReadyOrOver()
    {
        const GameState state = Core().GameState();
        return state == GameState::Playing ? Core().IsFieldStatic() && Core().CurrentField()->IsMotionless()
                                           : state != GameState::RegenField;
    }

    // Plays `moves` hinted swaps of `level`, then replays its log; both runs' logs and boards.
    struct Runs {
        std::string logged, replayed;
        std::vector<std::string> board, replayedBoard;
        int chocolates = 0, replayedChocolates = 0;
    };
    Runs RecordAndReplay(int level, int moves)
    {
        Runs runs;
        EXPECT_TRUE(Play(level));
        LevelTest::HintBot bot;
        for (int move = 0; move < moves;) {
            EXPECT_TRUE(StepUntil(ReadyOrOver, 30.0));
            if (!Core().GameIsPlaying())
                break;
            StepFrames(1);
            if (bot.TakeHint()) {
                ++move;
                StepFrames(30);
            }
        }
        EXPECT_TRUE(StepUntil(ReadyOrOver, 30.0));
        runs.logged = LevelLog::Instance().GetLog();
        runs.chocolates = Chocolates();
        runs.board = TestSupport::Draw(*Core().CurrentField());

        int levelID = 0;
        int seed = 0;
        EXPECT_TRUE(LevelLog::Instance().TestLevelByLog(runs.logged, levelID, seed));
        CoreManager::TestLevel(levelID, seed, false);
        StepFrames(1);
        EXPECT_TRUE(StepUntil(
            [&] {
                return LevelLog::Instance().OperationCount() == 0
                    && LineCount(LevelLog::Instance().GetLog()) >= LineCount(runs.logged) && ReadyOrOver();
            },
            90.0));
        // The last swap is not yet held by the rest check while it animates.
        StepFrames(30);
        EXPECT_TRUE(StepUntil(ReadyOrOver, 30.0));
        runs.replayed = LevelLog::Instance().GetLog();
        runs.replayedChocolates = Chocolates();
        runs.replayedBoard = TestSupport::Draw(*Core().CurrentField());
        return runs;
    }
};

TEST_F(BlockerReplayTest, AChocolateLevelReplaysFromItsLogToTheSameLog)
{
    // Four hinted swaps: the seed's first four make no power-up, so every line is a swap.
    const Runs runs = RecordAndReplay(37, 4);
    EXPECT_GT(runs.chocolates, 4); // the machine poured some
    EXPECT_EQ(runs.replayed, runs.logged);
    EXPECT_EQ(runs.replayedChocolates, runs.chocolates);
}

TEST_F(BlockerReplayTest, ALevelWithAMagicHatAndAChocolateMachineReplaysToTheSameBoard)
{
    // Seven swaps: the hat opens on the sixth and throws its bombs from the level's seed.
    const Runs runs = RecordAndReplay(43, 7);
    EXPECT_EQ(runs.replayed, runs.logged);
    EXPECT_EQ(runs.replayedBoard, runs.board);
    int bombs = 0;
    for (const std::string& row : runs.board)
        bombs += static_cast<int>(std::count(row.begin(), row.end(), '*'));
    EXPECT_GE(bombs, 3); // the hat's
    EXPECT_EQ(runs.replayedChocolates, runs.chocolates);
}

} // namespace
