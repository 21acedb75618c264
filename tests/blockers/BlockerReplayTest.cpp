// A shipped level with a chocolate machine, played by taking the hints, replays from its log to
// the same log: the spread draws from the level's own random source.
#include "blockers/BlockerKinds.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/replay/LevelLog.hpp"
#include "pieces/PieceKinds.hpp"

#include "pieces/HintBot.hpp"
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
};

TEST_F(BlockerReplayTest, AChocolateLevelReplaysFromItsLogToTheSameLog)
{
    ASSERT_TRUE(Play(37));
    LevelTest::HintBot bot;
    // Four hinted swaps: the seed's first four make no power-up, so every line is a swap.
    for (int move = 0; move < 4;) {
        ASSERT_TRUE(StepUntil(ReadyOrOver, 30.0));
        if (!Core().GameIsPlaying())
            break;
        StepFrames(1);
        if (bot.TakeHint()) {
            ++move;
            StepFrames(30);
        }
    }
    ASSERT_TRUE(StepUntil(ReadyOrOver, 30.0));
    const std::string logged = LevelLog::Instance().GetLog();
    const int chocolates = Chocolates();
    EXPECT_GT(chocolates, 4); // the machine poured some

    int levelID = 0;
    int seed = 0;
    ASSERT_TRUE(LevelLog::Instance().TestLevelByLog(logged, levelID, seed));
    CoreManager::TestLevel(levelID, seed, false);
    StepFrames(1);
    ASSERT_TRUE(StepUntil(
        [&] {
            return LevelLog::Instance().OperationCount() == 0
                && LineCount(LevelLog::Instance().GetLog()) >= LineCount(logged) && ReadyOrOver();
        },
        90.0));
    // The last swap is not yet held by the rest check while it animates.
    StepFrames(30);
    ASSERT_TRUE(StepUntil(ReadyOrOver, 30.0));
    EXPECT_EQ(LevelLog::Instance().GetLog(), logged);
    EXPECT_EQ(Chocolates(), chocolates);
}

} // namespace
