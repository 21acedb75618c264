/*
 * Strikes a carrot and follows the squares it covers. A hit makes it one square longer in its
 * direction, at most once per move, and OnFallEnd marks the end of a move. A carrot that has no
 * square to grow into is removed by the hit instead.
 */
#include "blockers/CarrotBlock.hpp"
#include "board/field/Field.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class CarrotTest : public BlockerTest::BlockerBoardFixture {
protected:
    std::shared_ptr<CarrotBlock> Carrot(int col, int row) const
    {
        return std::dynamic_pointer_cast<CarrotBlock>(Block(col, row, 2));
    }
};

TEST_F(CarrotTest, ACarrotAtTheBottomEdgePointingDownIsRemovedByItsFirstHit)
{
    BlockerTest::Board board({ "R", "." });
    // Row 0 is the bottom one, so a carrot pointing down has nowhere to grow.
    board.Put(0, 0, BlockType::Carrot).Goal(LevelTargetType::Carrot, 1);
    Build(board);
    ASSERT_TRUE(Carrot(0, 0));
    Eliminate(0, 0, Strike());
    EXPECT_FALSE(Block(0, 0, 2));
    EXPECT_EQ(Remaining(LevelTargetType::Carrot), 0);
}

TEST_F(CarrotTest, TwoHitsInOneMoveGrowItOnceThroughARopeAndOverWhatStoodThere)
{
    BlockerTest::Board board({ ".", "R", "." });
    board.Put(0, 2, BlockType::Carrot).Put(0, 0, BlockType::Box, 3);
    board.Wall(0, 1, PartType::CrossRope, RelativeLocation::Down);
    Build(board);
    const std::shared_ptr<CarrotBlock> carrot = Carrot(0, 2);
    Eliminate(0, 2, Strike());
    EXPECT_EQ(carrot->CurLength(), 2);
    EXPECT_EQ(Block(0, 1, 2), carrot); // over the square whose piece the strike removed
    Eliminate(0, 2, Strike()); // absorbed: it grew in this move
    EXPECT_EQ(carrot->CurLength(), 2);
    // Ends the move, so the next hit counts again and takes the length from 2 to 3.
    field().OnFallEnd();
    Eliminate(0, 2, Strike());
    EXPECT_EQ(carrot->CurLength(), 3);
    EXPECT_FALSE(At(0, 1)->GetBasePart(RelativeLocation::Down)); // the rope broke at once
    EXPECT_EQ(Block(0, 0, 2), carrot); // the box went under the absolute strike
}

TEST_F(CarrotTest, ACarrotWithoutAUnitDirectionIsLoggedAndNeverGrowsOverAnything)
{
    TestSupport::LogCapture log;
    BlockerTest::Board board({ ".", "R" });
    // With a direction of (0, 0) the next square would be the carrot's own. The build logs one
    // error, and the first hit then removes the carrot and leaves the piece below alone.
    board.Put(0, 1, BlockType::Carrot, 1, R"({"MaxLength": 4, "Direction": {"x": 0, "y": 0}})");
    Build(board);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    Eliminate(0, 1, Strike());
    EXPECT_FALSE(Block(0, 1, 2));
    EXPECT_TRUE(At(0, 0)->HasFairy());
}

} // namespace
