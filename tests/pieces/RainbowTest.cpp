// The rainbow's colour strike and conversion, fired as a player fires it.
#include "board/eliminate/EliminateInfo.hpp"
#include "board/swap/SwitchManager.hpp"

#include "PowerUpBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class RainbowTest : public PieceTest::PowerUpBoardFixture {
protected:
    bool Tap(int col, int row) { return SwitchManager::Instance().TryDoubleClick(At(col, row)); }
};

TEST_F(RainbowTest, AloneItStrikesTheMostNumerousColourTheFirstSeenOnATie)
{
    Build({ "YBYBY", "RBR@R" }); // three red and three blue on the bottom row: red comes first
    ASSERT_TRUE(Tap(3, 0));
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(HitSet(), Marked({ ".....", "X.X.X" }));
    EXPECT_FALSE(At(3, 0)->HasProp());
    EXPECT_EQ(combos, 2);
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(RainbowTest, SwappedWithAPieceItStrikesThePiecesOfThatColour)
{
    Build({ "YYRYY", "R@BRB" });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(1, 0), At(2, 0));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(HitSet(), Marked({ ".....", ".X..X" })); // the piece and every other blue one
    EXPECT_EQ(CoreManager::Instance().Limit(), 4);
}

TEST_F(RainbowTest, WithNoTargetItStillEndsAndLeaves)
{
    Build({ "@" });
    ASSERT_TRUE(Tap(0, 0));
    ASSERT_TRUE(StepToRest());
    EXPECT_FALSE(At(0, 0)->HasMiddleEntity());
    EXPECT_EQ(combos, 2);
}

TEST_F(RainbowTest, SwappedWithABombItTurnsTheColourIntoBombsThatFireLastFirst)
{
    Build({ "BYBYBYB", "YBYBYBY", "RYRY@*R" });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(4, 0), At(5, 0));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest(40.0));
    // Yellow is the most numerous colour; its nine pieces became bombs and every one fired.
    EXPECT_EQ(field().GetEntityCount(EntityType::Prop, static_cast<int>(PropType::Bomb)), 0);
    EXPECT_GE(combos, 10);
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(RainbowTest, TheRayOrderFollowsTheLevelSeed)
{
    std::vector<Vector2Int> first;
    for (int play = 0; play < 2; ++play) {
        Build({ "RBRBRBR", "BRBRBRB", "RBR@RBR" });
        hit.clear();
        ASSERT_TRUE(Tap(3, 0));
        ASSERT_TRUE(StepToRest());
        if (play == 0)
            first = hit;
        else
            EXPECT_EQ(hit, first);
        CoroutineManager::KillAllDelayToDo();
        field().ClearField();
    }
}

TEST_F(RainbowTest, AStruckRainbowWhoseRoutineIsKilledLeavesNoNearStrikeOfItsStrikeWaiting)
{
    Build({ "RBRBRBR", "BRBRBRB", "RBR@RBR" });
    // A blast's request, as one strikes the rainbow: its near strikes wait for the rainbow.
    auto blast = std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true);
    At(3, 0)->Eliminate(blast);
    StepFrames(5);
    ASSERT_TRUE(blast->NearEliminateWait);
    // The level goes: the rainbow's routine is killed before it has removed itself.
    CoroutineManager::KillAllDelayToDo();
    EXPECT_FALSE(blast->NearEliminateWait);
}

} // namespace
