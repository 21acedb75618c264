/*
 * Checks how chocolate grows at the end of a move and how hits hold it back. Settle runs the
 * board's OnFallEnd hooks and lets the birth play out, after which Chocolates counts the result.
 * However many chocolates and machines there are, one settle adds at most one, and none if a
 * chocolate was hit in that move. The last part changes a machine's record before the board is
 * built, to see it destroyed.
 */
#include "blockers/ChocolateBlock.hpp"
#include "board/field/Field.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace MatchCore;

namespace {

class ChocolateTest : public BlockerTest::BlockerBoardFixture {
protected:
    explicit ChocolateTest(TestSupport::TempAssets assets = TestSupport::TempAssets::No)
        : BlockerBoardFixture(assets)
    {
    }

    int Chocolates()
    {
        int count = 0;
        // Looks only at a square's current block, so a chocolate machine is not counted.
        for (Square* square : field().GetAllSquare(false))
            if (const auto& block = square->CurrentBlock();
                block && block->BlockType() == BlockType::Chocolate)
                ++count;
        return count;
    }
    // The board comes to rest after a move: its settle hooks, then the birth plays out.
    bool Settle()
    {
        // True when the board must wait for a chocolate being born, false when nothing spread.
        const bool waits = field().OnFallEnd();
        StepSeconds(1.0);
        return waits;
    }
};

TEST_F(ChocolateTest, AMoveWithAChocolateHitSpreadsNothingAndTheNextOneSpreadsOne)
{
    BlockerTest::Board board({ "RBY", "BYR", "..G" });
    board.Put(0, 0, BlockType::Chocolate).Put(1, 0, BlockType::Chocolate);
    Build(board);
    // Two chocolates become one. The first settle adds none because of the hit, and the next two
    // bring the count to 2 and then 3.
    Eliminate(0, 1, Strike()); // the near hit takes the chocolate below
    EXPECT_EQ(Chocolates(), 1);
    EXPECT_FALSE(Settle());
    EXPECT_EQ(Chocolates(), 1);
    EXPECT_TRUE(Settle()); // the board waits for the birth
    EXPECT_EQ(Chocolates(), 2);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Chocolates(), 3);
}

TEST_F(ChocolateTest, APlankStopsTheSpreadAndARopeDoesNot)
{
    for (const PartType kind : { PartType::CrossPlank, PartType::CrossRope }) {
        SCOPED_TRACE(static_cast<int>(kind));
        BlockerTest::Board board({ ".R" });
        board.Put(0, 0, BlockType::Chocolate).Wall(0, 0, kind, RelativeLocation::Right);
        // The only way to spread is across the wall to the right: the rope lets the chocolate take
        // the piece, giving 2, and the plank keeps it at 1.
        Build(board);
        Settle();
        EXPECT_EQ(Chocolates(), kind == PartType::CrossRope ? 2 : 1);
        EXPECT_EQ(At(1, 0)->HasFairy(), kind == PartType::CrossPlank); // the rope's side is engulfed
        // Clears the board so that the second wall kind starts from an empty one.
        field().ClearField();
    }
}

TEST_F(ChocolateTest, TwoMachinesAndAChocolateSpreadOnceASettle)
{
    BlockerTest::Board board({ "RBYRB", "BYRBY" });
    board.Put(0, 0, BlockType::ChocolateMachine).Put(4, 0, BlockType::ChocolateMachine);
    board.Put(2, 1, BlockType::Chocolate);
    Build(board, 11);
    // Taken from the built board, so the check is about the growth of one settle: three possible
    // sources add one chocolate between them.
    const int before = Chocolates();
    Settle();
    EXPECT_EQ(Chocolates(), before + 1);
}

class ChocolateMachineRecordTest : public ChocolateTest {
protected:
    ChocolateMachineRecordTest()
        : ChocolateTest(TestSupport::TempAssets::Yes)
    {
        // A record that lets plain hits reach the machine.
        std::ifstream in(assetsDir() / "MatchCoreJsonDatas/Block/ChocolateMachine.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The opening quote in the search text keeps it from matching inside "NearDestroyType". If
        // the record no longer holds the text, find returns npos and replace throws, so the test
        // fails instead of running on an unchanged record.
        text.replace(text.find("\"DestroyType\": 8"), 16, "\"DestroyType\": 14");
        text.replace(text.find("\"NearDestroyType\": 0"), 20, "\"NearDestroyType\": 6");
        text.replace(text.find("\"NearDestroyResult\": 0"), 22, "\"NearDestroyResult\": 4");
        // The temporary stream closes at the end of the statement, so the record is fully written
        // before a test builds its board.
        std::ofstream(assetsDir() / "MatchCoreJsonDatas/Block/ChocolateMachine.json") << text;
    }
};

TEST_F(ChocolateMachineRecordTest, AMachineThatPlainHitsReachLeavesAndTheBoardComesToRest)
{
    BlockerTest::Board board({ "R.", "B." });
    board.Put(1, 0, BlockType::ChocolateMachine);
    Build(board);
    const std::shared_ptr<BaseBlock> machine = Block(1, 0, 2);
    ASSERT_TRUE(machine);
    // Strikes the piece beside the machine, so the machine is reached by the near hit alone.
    Eliminate(0, 0, Strike());
    EXPECT_FALSE(Block(1, 0, 2));
    // A listener that still reported motion after the machine left would keep the board from ever
    // coming to rest.
    for (const auto& listener : BoardContext::Instance().FieldListeners())
        EXPECT_TRUE(listener->CheckMotionless());
}

} // namespace
