/*
 * Tests planks and ropes, which stand on the edge between two squares. Both squares refer to the
 * same wall object, so a wall placed from one side can be read from the other and must vanish from
 * both when it breaks. The tests strike walls directly to check layers and directions, and strike
 * squares to see what passes through.
 */
#include "blockers/EdgeWall.hpp"
#include "board/field/Field.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/ObjectPoolManager.hpp"

#include "BlockerBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class EdgeWallTest : public BlockerTest::BlockerBoardFixture {
protected:
    template <class Kind> std::shared_ptr<Kind> WallAt(int col, int row, RelativeLocation side)
    {
        // The cast gives null both when the edge is empty and when it holds another kind of wall.
        return std::dynamic_pointer_cast<Kind>(At(col, row)->GetBasePart(side));
    }
    static std::size_t Shown(const std::string& effect)
    {
        const BaseObjectPool* pool = ObjectPoolManager::Instance().GetPool("MatchCoreEffects/" + effect);
        return pool ? pool->spawnObjects().size() : 0u;
    }
};

TEST_F(EdgeWallTest, APlankLosesAtMostOneLayerPerTwentyFramesWithTheEffectOfItsLayers)
{
    BlockerTest::Board board({ "RB", "BR" });
    board.Wall(0, 0, PartType::CrossPlank, RelativeLocation::Right, 3);
    Build(board);
    const auto plank = WallAt<CrossPlankPart>(0, 0, RelativeLocation::Right);
    ASSERT_TRUE(plank);
    EXPECT_EQ(WallAt<CrossPlankPart>(1, 0, RelativeLocation::Left), plank);
    plank->TryDestory(Direction::Left, Strike());
    EXPECT_EQ(plank->Floor(), 2);
    EXPECT_EQ(Shown("dangban_03"), 1u);
    // Ignored strikes do not restart the wait. The frames count from the last accepted strike, so
    // +21 works although a strike was ignored one frame earlier.
    StepFrames(10);
    plank->TryDestory(Direction::Left, Strike(DestroyType::Explosion));
    StepFrames(10);
    plank->TryDestory(Direction::Left, Strike());
    EXPECT_EQ(plank->Floor(), 2); // +10 and +20 frames are ignored
    StepFrames(1);
    plank->TryDestory(Direction::Left, Strike());
    EXPECT_EQ(plank->Floor(), 1); // +21 is accepted
    EXPECT_EQ(Shown("dangban_02"), 1u);
    StepFrames(21);
    plank->TryDestory(Direction::Left, Strike());
    EXPECT_EQ(Shown("dangban_01_left"), 1u);
    EXPECT_FALSE(At(0, 0)->GetBasePart(RelativeLocation::Right));
    EXPECT_FALSE(At(1, 0)->GetBasePart(RelativeLocation::Left));
    // The wall has to go from three lookups: the right side of one square, the left side of the
    // other, and the field's lookup by the pair of positions.
    EXPECT_FALSE(field().GetbasePartByFieldPosition({ 0, 0 }, { 1, 0 }));
}

TEST_F(EdgeWallTest, ARopeBreaksOnlyUnderAnAbsoluteStrikeAlongItsAxis)
{
    struct Case {
        Direction direction;
        DestroyType type;
        bool breaks;
    };
    const Case cases[] = {
        { Direction::Right, DestroyType::Absolute, true },
        { Direction::Left, DestroyType::Absolute, true },
        { Direction::Up, DestroyType::Absolute, false },
        { Direction::Down, DestroyType::Absolute, false },
        { Direction::UpRight, DestroyType::Absolute, false },
        { Direction::DownLeft, DestroyType::Absolute, false },
        { Direction::Right, DestroyType::Normal, false },
        { Direction::Right, DestroyType::Explosion, false },
    };
    for (const Case& c : cases) {
        BlockerTest::Board board({ "RB" });
        // The rope is placed on the left side of (1, 0) and checked on the right side of (0, 0).
        // It stands between two columns, so only left and right count as its axis.
        board.Wall(1, 0, PartType::CrossRope, RelativeLocation::Left);
        Build(board);
        const auto rope = WallAt<CrossRopePart>(1, 0, RelativeLocation::Left);
        ASSERT_TRUE(rope);
        rope->TryDestory(c.direction, Strike(c.type));
        EXPECT_EQ(At(0, 0)->GetBasePart(RelativeLocation::Right) == nullptr, c.breaks)
            << static_cast<int>(c.direction) << " / " << static_cast<int>(c.type);
        // The field is emptied so that the next case builds on a clean board.
        field().ClearField();
    }
}

TEST_F(EdgeWallTest, NearHitsCrossARopeButNotAPlankAndMatchesJoinAcrossBoth)
{
    for (const PartType kind : { PartType::CrossPlank, PartType::CrossRope }) {
        SCOPED_TRACE(static_cast<int>(kind));
        BlockerTest::Board board({ "RRR", "B.G" });
        board.Put(1, 0, BlockType::Box, 2).Wall(0, 0, kind, RelativeLocation::Right);
        // The second wall cuts the row of three reds between columns 0 and 1, yet the row is still
        // found as one match.
        board.Wall(0, 1, kind, RelativeLocation::Right);
        Build(board);
        EXPECT_TRUE(WallAt<BasePart>(0, 0, RelativeLocation::Right)->CanBlockSwitch());
        EXPECT_FALSE(At(1, 0)->IsValidMoveInOfPart(At(0, 0)));
        EXPECT_EQ(CombineManager::Instance().GetCombines(field()).size(), 1u); // across the wall
        Eliminate(0, 0, Strike());
        // The box beside the struck square starts with two layers. A rope lets the near hit
        // through and leaves 1; a plank stops it and leaves 2.
        EXPECT_EQ(Block(1, 0, 2)->Floor(), kind == PartType::CrossRope ? 1 : 2);
        EXPECT_EQ(
            WallAt<BasePart>(0, 0, RelativeLocation::Right)->CanBlockGrow(), kind == PartType::CrossPlank);
        field().ClearField();
    }
}

} // namespace
