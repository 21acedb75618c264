/*
 * Checks how ice, jelly, chains, cola, grass and bubbles respond to strikes or matches on and
 * beside their squares. The tests build a small board, advance simulated time between strikes, and
 * read the outcome from the layers left, the goal counters and the effects spawned from the object
 * pools.
 */
#include "board/entity/BaseFairy.hpp"
#include "board/field/Field.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/ObjectPoolManager.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class CoverKindsTest : public BlockerTest::BlockerBoardFixture {
protected:
    static std::size_t Shown(const std::string& effect)
    {
        // A pool that does not exist counts as zero, so asking for an effect that was never
        // spawned gives a plain mismatch instead of a null access.
        const BaseObjectPool* pool = ObjectPoolManager::Instance().GetPool("MatchCoreEffects/" + effect);
        return pool ? pool->spawnObjects().size() : 0u;
    }
};

TEST_F(CoverKindsTest, IceTakesTheStrikesMeantForItsPieceLayerByLayer)
{
    BlockerTest::Board board({ "R" });
    board.Put(0, 0, BlockType::Ice, 2).Goal(LevelTargetType::Ice, 1);
    Build(board);
    // The piece is kept here so that the end of the test can prove it is the same object, not a
    // new one on the same square.
    const std::shared_ptr<BaseFairy> piece = At(0, 0)->Fairy();
    ASSERT_TRUE(Block(0, 0, 3));
    EXPECT_FALSE(At(0, 0)->CanMoveOut());
    Eliminate(0, 0, Strike(), 0.1f);
    EXPECT_EQ(Shown("daoju_bingkuai_pusui_02"), 1u);
    EXPECT_EQ(Block(0, 0, 3)->Floor(), 1);
    StepSeconds(1.0);
    Eliminate(0, 0, Strike());
    EXPECT_FALSE(Block(0, 0, 3));
    EXPECT_EQ(At(0, 0)->Fairy(), piece); // the breaker spared it
    EXPECT_EQ(Remaining(LevelTargetType::Ice), 0);
    EXPECT_TRUE(At(0, 0)->CanMoveOut());
}

TEST_F(CoverKindsTest, JellyPlaysDieWithItsLayersAndLocksItsSquareForTheLast)
{
    BlockerTest::Board board({ "R", "B" });
    board.Put(0, 0, BlockType::Jelly, 2);
    Build(board);
    const std::shared_ptr<BaseBlock> jelly = Block(0, 0, 1);
    ASSERT_TRUE(jelly);
    Eliminate(0, 0, Strike());
    EXPECT_EQ(jelly->Floor(), 1);
    EXPECT_EQ(Block(0, 0, 1), jelly);
    // The second strike takes the last layer. The jelly leaves its slot at once, but the square
    // stays blocked until the clip has run.
    At(0, 0)->Eliminate(Strike());
    StepSeconds(0.1);
    EXPECT_FALSE(Block(0, 0, 1));
    EXPECT_TRUE(At(0, 0)->IsBlocking()); // "die1" plays
    // The local pointer keeps the jelly alive after the square has dropped it, so its clip length
    // can still be read.
    StepSeconds(jelly->GetAnimClipLength("die1") + 0.1);
    EXPECT_FALSE(At(0, 0)->IsBlocking());
}

TEST_F(CoverKindsTest, AChainOutsideOneOrTwoLayersIsClampedAndBreaksRightThenLeft)
{
    TestSupport::LogCapture log;
    BlockerTest::Board board({ "R" });
    // Three layers are out of range: the build logs one error and uses 2, so two strikes are
    // enough to break the chain.
    board.Put(0, 0, BlockType::Chain, 3);
    Build(board);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    const std::shared_ptr<BaseBlock> chain = Block(0, 0, 3);
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->Floor(), 2);
    Eliminate(0, 0, Strike(), 0.1f);
    EXPECT_EQ(Shown("daoju_suolian_posui_right"), 1u);
    StepSeconds(1.0);
    Eliminate(0, 0, Strike(), 0.1f);
    EXPECT_EQ(Shown("daoju_suolian_posui_left"), 1u);
    EXPECT_FALSE(Block(0, 0, 3));
    EXPECT_TRUE(At(0, 0)->HasFairy());
}

TEST_F(CoverKindsTest, AColaUnderAPieceIsCollectedOnlyOnceThePieceIsGone)
{
    BlockerTest::Board board({ "B." });
    board.Put(0, 0, BlockType::Cola).Goal(LevelTargetType::Cola, 1);
    Build(board);
    Eliminate(1, 0, Strike()); // the neighbour offers collection: the piece still stands on it
    EXPECT_TRUE(Block(0, 0, 1));
    Eliminate(0, 0, Strike(), 2.f); // the piece goes; the plain strike does not hit the cola
    EXPECT_FALSE(At(0, 0)->HasFairy());
    // This is the same strike that failed at the start; it collects the cola now because no piece
    // covers it any more.
    Eliminate(1, 0, Strike(), 2.f);
    EXPECT_FALSE(Block(0, 0, 1));
    EXPECT_EQ(Remaining(LevelTargetType::Cola), 0);
}

TEST_F(CoverKindsTest, AMatchOverGrassLaysGrassOnTheOtherMatchedSquares)
{
    BlockerTest::Board board({ "RRR" });
    // Only newly laid grass counts towards the goal: the match covers three squares, one already
    // has grass, so 3 - 2 leaves 1.
    board.Put(0, 0, BlockType::Grass).Goal(LevelTargetType::Grass, 3);
    Build(board);
    ASSERT_TRUE(CombineManager::Instance().TryCombinAndGenPropForSingleFairy(At(1, 0)->Fairy(), false));
    StepSeconds(1.0);
    for (int col = 0; col < 3; ++col)
        EXPECT_TRUE(At(col, 0)->HasGrass()) << col;
    EXPECT_EQ(Remaining(LevelTargetType::Grass), 1);
}

TEST_F(CoverKindsTest, ABubbleMadeDuringPlayAddsABubbleGoal)
{
    BlockerTest::Board board({ "RB" });
    board.Goal(LevelTargetType::Bubble, 1);
    Build(board);
    ASSERT_TRUE(At(0, 0)->ChangeFairyType(BlockType::Bubble));
    // Making the bubble raises the goal from 1 to 2, and popping it brings the goal back to 1.
    EXPECT_EQ(Remaining(LevelTargetType::Bubble), 2);
    Eliminate(0, 0, Strike());
    EXPECT_EQ(Remaining(LevelTargetType::Bubble), 1);
}

} // namespace
