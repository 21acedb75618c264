/*
 * Hits a bread machine directly and counts the bread pieces on the board. The machine counts its
 * hits and, on the third, turns up to three pieces into bread and starts again from zero, without
 * losing its layer.
 */
#include "blockers/BreadMachineBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Field.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class BreadMachineTest : public BlockerTest::BlockerBoardFixture {
protected:
    int Breads()
    {
        int count = 0;
        for (const std::shared_ptr<BaseFairy>& piece : field().GetAllFairy())
            count += piece->FairyType() == FairyType::Bread;
        return count;
    }
};

TEST_F(BreadMachineTest, EveryThirdHitTurnsThreePiecesIntoBreadAndTheMachineStays)
{
    BlockerTest::Board board({ "RBYG", "GYB." });
    board.Put(3, 0, BlockType::BreadMachine);
    Build(board);
    const auto machine = std::dynamic_pointer_cast<BreadMachineBlock>(Block(3, 0, 2));
    ASSERT_TRUE(machine);
    // The counter reads 1, 2, 0 over the three hits, and bread appears only with the hit that
    // wraps it.
    for (int hit = 1; hit <= 3; ++hit) {
        Eliminate(3, 0, Strike());
        EXPECT_EQ(machine->CurrentTriggerCount(), hit % 3) << hit;
        EXPECT_EQ(Breads(), hit == 3 ? 3 : 0) << hit;
    }
    EXPECT_EQ(Block(3, 0, 2), machine);
    EXPECT_EQ(machine->Floor(), 1);
}

TEST_F(BreadMachineTest, WithTwoPiecesLeftToTurnOnlyThoseTwoBecomeBread)
{
    // Only R and B can be turned, so the third hit yields two breads instead of three and must not
    // fail for want of a third.
    BlockerTest::Board board({ "RB." });
    board.Put(2, 0, BlockType::BreadMachine);
    Build(board);
    for (int hit = 0; hit < 3; ++hit)
        Eliminate(2, 0, Strike());
    EXPECT_EQ(Breads(), 2);
}

} // namespace
