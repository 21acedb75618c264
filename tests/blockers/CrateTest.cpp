/*
 * Tests how boxes and a stone lose layers and leave the board. Strikes land either on the
 * neighbouring square or on the block itself, and time is then advanced in small steps to separate
 * the moment a layer goes, the closing clip and the goal count.
 */
#include "board/field/Field.hpp"
#include "board/pool/ObjectPoolManager.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class CrateTest : public BlockerTest::BlockerBoardFixture {
protected:
    static std::size_t Shown(const std::string& effect)
    {
        const BaseObjectPool* pool = ObjectPoolManager::Instance().GetPool("MatchCoreEffects/" + effect);
        return pool ? pool->spawnObjects().size() : 0u;
    }
};

TEST_F(CrateTest, AThreeLayerBoxLosesALayerPerNearHitThenLocksItsSquareDuringItsLastClip)
{
    BlockerTest::Board board({ "R.", "G.", "Y.", "B." });
    board.Put(1, 0, BlockType::Box, 3).Goal(LevelTargetType::Box, 1);
    Build(board);
    const std::shared_ptr<BaseBlock> box = Block(1, 0, 2);
    ASSERT_TRUE(box);
    EXPECT_FALSE(At(1, 0)->CanMoveIn());
    EXPECT_FALSE(At(1, 0)->CanIncludeFairyOrProp());
    // Effects are named by the layers standing before the hit, so a box of three shows 3, 2 and
    // then 1.
    const char* effects[] = { "daoju_xiangzi_pusui_3", "daoju_xiangzi_pusui_2", "daoju_xiangzi_pusui_1" };
    for (int hit = 0; hit < 2; ++hit) {
        // The strike lands on the neighbour (0, 0), never on the box, so each layer lost here
        // comes from a near hit.
        At(0, 0)->Eliminate(Strike());
        StepSeconds(0.4);
        EXPECT_EQ(box->Floor(), 2 - hit) << "hit " << hit;
        EXPECT_EQ(Shown(effects[hit]), 1u) << effects[hit];
        EXPECT_EQ(Block(1, 0, 2), box);
        StepSeconds(0.6);
    }
    At(0, 0)->Eliminate(Strike());
    StepSeconds(0.2);
    EXPECT_EQ(box->Floor(), 0);
    EXPECT_EQ(box->CurState(), EntityState::Destroying);
    EXPECT_EQ(Shown(effects[2]), 1u);
    EXPECT_FALSE(Block(1, 0, 2)); // the layer is empty at once
    EXPECT_TRUE(At(1, 0)->IsBlocking()); // while "die1" plays
    // The goal waits for the clip: the box has already left its slot, but it is counted only when
    // the square unlocks.
    EXPECT_EQ(Remaining(LevelTargetType::Box), 1);
    StepSeconds(box->GetAnimClipLength("die1") + 0.1);
    EXPECT_FALSE(At(1, 0)->IsBlocking());
    EXPECT_EQ(Remaining(LevelTargetType::Box), 0);
    EXPECT_TRUE(At(1, 0)->CanMoveIn());
}

TEST_F(CrateTest, AnAbsoluteStrikeRemovesABoxWithItsLastClipAndTheEffectOfItsLayers)
{
    BlockerTest::Board board({ "R." });
    board.Put(1, 0, BlockType::Box, 2);
    Build(board);
    const std::shared_ptr<BaseBlock> box = Block(1, 0, 2);
    // One absolute strike takes both layers together. The effect is still the one for two layers,
    // and the square stays locked while the last clip plays.
    At(1, 0)->Eliminate(Strike(DestroyType::Absolute));
    StepSeconds(0.05);
    EXPECT_EQ(Shown("daoju_xiangzi_pusui_2"), 1u);
    EXPECT_TRUE(At(1, 0)->IsBlocking());
    StepSeconds(1.0);
    EXPECT_FALSE(At(1, 0)->IsBlocking());
    EXPECT_FALSE(Block(1, 0, 2));
    EXPECT_EQ(field().GetEntityCount(EntityType::Block, static_cast<int>(BlockType::Box)), 0);
}

TEST_F(CrateTest, AStruckStoneBreaksWithItsOwnEffect)
{
    BlockerTest::Board board({ "R." });
    board.Put(1, 0, BlockType::Stone, 1);
    Build(board);
    // Here the strike falls on the stone's own square, and one normal strike is enough for its
    // single layer.
    At(1, 0)->Eliminate(Strike());
    StepSeconds(0.1);
    EXPECT_EQ(Shown("daoju_mutong_pusui_1"), 1u);
    StepSeconds(1.0);
    EXPECT_FALSE(Block(1, 0, 2));
}

} // namespace
