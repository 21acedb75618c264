#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/swap/SwitchManager.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class MovableBlocksTest : public BlockerTest::BlockerBoardFixture { };

TEST_F(MovableBlocksTest, APizzaLandingOnACollectorIsCollectedThereAndElsewhereStays)
{
    BlockerTest::Board board({ "..", ".." });
    board.Put(0, 1, BlockType::Pizza).Put(1, 1, BlockType::Pizza).Goal(LevelTargetType::Pizza, 2);
    board.Cell(0, 0).IsCollector = true;
    Build(board);
    StepSeconds(2.0);
    EXPECT_FALSE(Block(0, 0, 2)); // landed on the collector and collected
    EXPECT_FALSE(Block(0, 1, 2));
    ASSERT_TRUE(Block(1, 0, 2)); // landed on a plain square
    EXPECT_EQ(Block(1, 0, 2)->BlockType(), BlockType::Pizza);
    EXPECT_EQ(Remaining(LevelTargetType::Pizza), 1);
}

TEST_F(MovableBlocksTest, ACookieSwappedWithARainbowGoesBackWithoutUsingAMove)
{
    BlockerTest::Board board({ "@." });
    board.Put(1, 0, BlockType::Cookie, 2);
    Build(board);
    CoreManager::Instance().AddLimit(5 - CoreManager::Instance().Limit());
    const std::shared_ptr<BaseBlock> cookie = Block(1, 0, 2);
    SwitchManager::Instance().TrySwitch(At(1, 0), At(0, 0));
    StepSeconds(1.5);
    EXPECT_EQ(Block(1, 0, 2), cookie);
    EXPECT_TRUE(At(0, 0)->HasProp());
    EXPECT_EQ(CoreManager::Instance().Limit(), 5);
}

TEST_F(MovableBlocksTest, APieceMovedOntoACookieSwapsOnlyWhenItMatches)
{
    BlockerTest::Board board({ "RR.R", "BBYB" });
    board.Put(2, 1, BlockType::Cookie, 2);
    Build(board);
    CoreManager::Instance().AddLimit(5 - CoreManager::Instance().Limit());
    const std::shared_ptr<BaseBlock> cookie = Block(2, 1, 2);
    // Yellow up onto the cookie: no match anywhere, so both go back.
    SwitchManager::Instance().TrySwitch(At(2, 0), At(2, 1));
    StepSeconds(1.5);
    EXPECT_EQ(Block(2, 1, 2), cookie);
    EXPECT_EQ(CoreManager::Instance().Limit(), 5);
    // The right red moves onto the cookie: R R R on the top row, a match; one move used.
    SwitchManager::Instance().TrySwitch(At(3, 1), At(2, 1));
    StepSeconds(1.5);
    EXPECT_EQ(CoreManager::Instance().Limit(), 4);
    EXPECT_EQ(Block(3, 1, 2), cookie);
}

} // namespace
