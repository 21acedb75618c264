/*
 * Covers a blocker that charges by one at each settled move and, at its interval, throws bubbles
 * onto other squares. Settings writes the JSON a machine is built from, Settle plays the end of a
 * move, and Machine and Bubbles read layers 2 and 3 of the squares. Striking a machine takes its
 * life instead, and it leaves all its squares at once when none is left.
 */
#include "blockers/BubbleMachineBlock.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MatchCore;

namespace {

// Settings(2, 2, 3, 3, 2) gives a machine two squares wide and high with three lives that throws
// two bubbles on each third move.
std::string Settings(int cols, int rows, int life, int interval, int count)
{
    return R"({"Size": {"x": )" + std::to_string(cols) + R"(, "y": )" + std::to_string(rows)
        + R"(}, "MaxLife": )" + std::to_string(life) + R"(, "GenInterval": )" + std::to_string(interval)
        + R"(, "GenCount": )" + std::to_string(count) + "}";
}

class BubbleMachineTest : public BlockerTest::BlockerBoardFixture {
protected:
    std::shared_ptr<BubbleMachineBlock> Machine(int col, int row)
    {
        return std::dynamic_pointer_cast<BubbleMachineBlock>(Block(col, row, 2));
    }
    // Counts any blocker on layer 3, so a test using it must put nothing else on that layer.
    int Bubbles()
    {
        int count = 0;
        for (Square* square : field().GetAllSquare(false))
            count += Block(square->Col(), square->Row(), 3) != nullptr;
        return count;
    }
    // A settled move: the board's settle hooks, then whatever they started plays out.
    bool Settle()
    {
        // The result is taken before time passes: it tells whether the board has to wait for
        // something the hooks started. Stepping one second beyond the bubble flight lets that
        // finish.
        const bool waits = field().OnFallEnd();
        StepSeconds(BoardContext::Instance().GameAnimationData().bubbleLineAnimaData.duration + 1.0);
        return waits;
    }
};

TEST_F(BubbleMachineTest, ATwoByTwoMachineWithIntervalThreeThrowsTwoBubblesOnTheThirdMove)
{
    BlockerTest::Board board({ "..RBY", "..YRB", "RBGYG" });
    // The machine is placed by its lower left square, and rows count from the bottom, so (0, 2)
    // with size 2 by 2 would reach above a three-row board; the squares it takes are the four
    // dots, down to row 1.
    board.Put(0, 2, BlockType::BubbleMachine, 1, Settings(2, 2, 3, 3, 2)).Goal(LevelTargetType::Bubble, 1);
    Build(board);
    const std::shared_ptr<BubbleMachineBlock> machine = Machine(0, 2);
    ASSERT_TRUE(machine);
    EXPECT_EQ(Machine(1, 1), machine); // it stands on all four squares
    EXPECT_FALSE(Settle());
    EXPECT_FALSE(Settle());
    EXPECT_EQ(machine->CurrentTriggerCount(), 2);
    EXPECT_EQ(Bubbles(), 0);
    // Calls the hook without Settle, so the spawning state can be seen before the bubbles land.
    EXPECT_TRUE(field().OnFallEnd()); // the third: the board waits for the bubbles
    EXPECT_TRUE(machine->IsSpawning());
    EXPECT_FALSE(machine->CheckMotionless());
    StepSeconds(BoardContext::Instance().GameAnimationData().bubbleLineAnimaData.duration + 1.0);
    EXPECT_EQ(Bubbles(), 2);
    // The goal started at 1 and two bubbles were added.
    EXPECT_EQ(Remaining(LevelTargetType::Bubble), 3); // each new bubble joins the goal
    EXPECT_FALSE(machine->IsSpawning());
    EXPECT_EQ(machine->CurrentTriggerCount(), 0);
    // No square may stay locked once the bubbles have landed.
    for (Square* square : field().GetAllSquare(false))
        EXPECT_EQ(square->LockCount(), 0);
}

TEST_F(BubbleMachineTest, TwoMachinesSpawningAfterOneMoveNeverPickTheSameSquare)
{
    BlockerTest::Board board({ ".RBY.", "YRBGR", "GBYRY" });
    // With interval 1 both machines fire at the first settle. Thirteen squares hold pieces, enough
    // for eight separate picks.
    board.Put(0, 2, BlockType::BubbleMachine, 1, Settings(1, 1, 3, 1, 4));
    board.Put(4, 2, BlockType::BubbleMachine, 1, Settings(1, 1, 3, 1, 4));
    Build(board, 5);
    Settle();
    std::vector<Square*> picks = Machine(0, 2)->Picks();
    for (Square* square : Machine(4, 2)->Picks())
        picks.push_back(square);
    ASSERT_EQ(picks.size(), 8u);
    // adjacent_find sees only equal neighbours, so the joined picks have to be sorted first.
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end());
    EXPECT_EQ(Bubbles(), 8);
}

TEST_F(BubbleMachineTest, OneBlastOverAllItsSquaresBreaksOneRingAndTheLastHitRemovesIt)
{
    BlockerTest::Board board({ "..R", "..B", "RYG" });
    board.Put(0, 2, BlockType::BubbleMachine, 1, Settings(2, 2, 2, 3, 1));
    Build(board);
    const std::shared_ptr<BubbleMachineBlock> machine = Machine(0, 2);
    // One info object is shared by all four strikes, which is how the machine knows them as a
    // single blast: life goes from 2 to 1, not to 0. The later strike makes a new object and so
    // counts again.
    const auto blast = Strike(DestroyType::Explosion);
    for (const auto& [col, row] :
        { std::pair { 0, 2 }, std::pair { 1, 2 }, std::pair { 0, 1 }, std::pair { 1, 1 } })
        At(col, row)->Eliminate(blast);
    StepSeconds(0.5);
    EXPECT_EQ(machine->Life(), 1);
    Eliminate(1, 1, Strike(DestroyType::Explosion));
    EXPECT_FALSE(Machine(0, 2));
    EXPECT_FALSE(Machine(1, 1));
}

TEST_F(BubbleMachineTest, WithNoSquareToFillItSpawnsNothingAndTheBoardComesToRest)
{
    BlockerTest::Board board({ ".." });
    board.Put(0, 0, BlockType::BubbleMachine, 1, Settings(1, 1, 3, 1, 2));
    Build(board);
    Settle();
    EXPECT_FALSE(Machine(0, 0)->IsSpawning());
    EXPECT_TRUE(Machine(0, 0)->Picks().empty());
    // The charge is used up even though no bubble could be placed, so the machine does not try
    // again at once.
    EXPECT_EQ(Machine(0, 0)->CurrentTriggerCount(), 0);
}

TEST_F(BubbleMachineTest, AMachineBusyAtTheEndOfAMoveSkipsThatMoveAndChargesOnAfterwards)
{
    BlockerTest::Board board({ "..R", "..B", "RYG" });
    board.Put(0, 2, BlockType::BubbleMachine, 1, Settings(2, 2, 3, 5, 1));
    Build(board);
    const std::shared_ptr<BubbleMachineBlock> machine = Machine(0, 2);
    machine->ChangeState(EntityState::Switching); // not destroyable while it lasts
    Settle();
    EXPECT_EQ(machine->CurrentTriggerCount(), 0);
    machine->ResetState();
    // The interval is 5, so these two moves only charge the machine and the count can be read
    // without a spawn resetting it.
    Settle();
    Settle();
    EXPECT_EQ(machine->CurrentTriggerCount(), 2);
}

TEST_F(BubbleMachineTest, ALifeAboveFiveRingsIsLoggedAndClampedToFive)
{
    TestSupport::LogCapture log;
    BlockerTest::Board board({ ".R" });
    board.Put(0, 0, BlockType::BubbleMachine, 1, Settings(1, 1, 9, 3, 1));
    Build(board);
    ASSERT_TRUE(Machine(0, 0));
    // The level asks for 9, and the machine is still built, with the highest life allowed.
    EXPECT_EQ(Machine(0, 0)->Life(), 5);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "BubbleMachineBlock", "MaxLife 9" }));
}

} // namespace
