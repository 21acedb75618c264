// The bomb's and the rockets' strikes on small boards, fired by a double tap as a player fires
// them, stepped to rest.
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/swap/SwitchManager.hpp"

#include "PowerUpBoard.hpp"
#include "support/AsciiBoard.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// Seven columns and rows in a pattern without a line of three; '*' stands for the bomb.
std::vector<std::string> Pattern(int bombCol, int bombRow, char prop = '*')
{
    // Stepping one column changes the index by 1 and stepping one row by 2, never by a multiple of
    // 3, so no two neighbours share a colour. Row 0 reads RBYRBYR and row 1 reads YRBYRBY.
    const std::string colours = "RBY";
    std::vector<std::string> rows;
    // Counts down because the board text starts with the top row.
    for (int row = 6; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < 7; ++col)
            line += col == bombCol && row == bombRow ? prop
                                                     : colours[static_cast<std::size_t>((col + row * 2) % 3)];
        rows.push_back(line);
    }
    return rows;
}

class PowerUpEffectTest : public PieceTest::PowerUpBoardFixture {
protected:
    // Returns whether the swap manager accepted the double tap, so tests can stop early when
    // nothing was fired.
    bool Tap(int col, int row) { return SwitchManager::Instance().TryDoubleClick(At(col, row)); }
};

// The bomb's square and a drawing, top row first, of the pieces it should strike. The name becomes
// the end of the test's name, so it may hold only letters, digits and underscores.
struct BlastCase {
    const char* name;
    int col;
    int row;
    std::vector<std::string> struck;
};

// Joins the tapping fixture with the parameters, so that each case runs on a fresh fixture.
class BombBlastTest : public PowerUpEffectTest, public testing::WithParamInterface<BlastCase> { };

TEST_P(BombBlastTest, StrikesTheTwoInnerRingsThatLieOnTheBoardEachOnce)
{
    const BlastCase& blast = GetParam();
    Build(Pattern(blast.col, blast.row));
    ASSERT_TRUE(Tap(blast.col, blast.row));
    EXPECT_FALSE(At(blast.col, blast.row)->HasProp()); // the bomb leaves at once
    ASSERT_TRUE(StepToRest());
    // The set says where the blast struck and the size below says how often. In the corner case 7
    // squares are marked; a piece struck twice would leave the set equal but make the list 8 long.
    EXPECT_EQ(StruckSet(), Marked(blast.struck));
    EXPECT_EQ(struck.size(), Marked(blast.struck).size());
    EXPECT_EQ(combos, 1);
    // The explosion has to be the last sound of all, so anything played after it fails the test.
    EXPECT_EQ(Sounds().back(), "BombExplosion1_comp");
}

// The full shape is a five by five block without its four corners and without the bomb's own
// square: 25 - 4 - 1 = 20 pieces in the middle case. The board's border cuts that down to 12 at
// the edge and 7 in the corner.
INSTANTIATE_TEST_SUITE_P(Squares, BombBlastTest,
    testing::Values(BlastCase { "corner", 0, 0,
                        { ".......", ".......", ".......", ".......", "XX.....", "XXX....", ".XX...." } },
        BlastCase {
            "edge", 3, 0, { ".......", ".......", ".......", ".......", "..XXX..", ".XXXXX.", ".XX.XX." } },
        BlastCase { "middle", 3, 3,
            { ".......", "..XXX..", ".XXXXX.", ".XX.XX.", ".XXXXX.", "..XXX..", "......." } }),
    [](const testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });

TEST_F(PowerUpEffectTest, TheBombHoldsTheBoardUntilItsLastStrikeHasLanded)
{
    // Its own end comes long before its outer ring is struck.
    GameAnimationData timings = BoardContext::Instance().GameAnimationData();
    // The timings are a copy, so these changes count only once the copy is set back, which happens
    // before the bomb is fired.
    timings.bombAnimationData.unlockSquareDelay = 0.f;
    timings.bombAnimationData.RTCloseDelay = 0.f;
    BoardContext::Instance().SetGameAnimationData(timings);
    Build(Pattern(3, 3));
    ASSERT_TRUE(Tap(3, 3));
    std::size_t strikes = 0;
    double lastStrike = 0.0;
    double rest = -1.0;
    // Runs at most 1500 frames and ends at the first frame where all strikes have landed and the
    // listeners are at rest.
    for (int frame = 0; frame < 1500 && rest < 0.0; ++frame) {
        StepFrames(1);
        const double now = Engine::Time::Instance().GameTime();
        // The strike time is noted before the rest check, so a board that comes to rest in the
        // very frame of its last strike gives equal times, which the final comparison allows.
        if (struck.size() != strikes) {
            strikes = struck.size();
            lastStrike = now;
        }
        // 20 is the full blast of a bomb in the middle of this board, with nothing cut off by the
        // border.
        if (strikes == 20 && ListenersAtRest())
            rest = now;
        // This is the point of the test: while strikes are outstanding the board must not look at
        // rest, or play could go on under a blast that is still spreading.
        if (strikes < 20) {
            EXPECT_FALSE(ListenersAtRest()) << "at rest with " << strikes << " strikes at " << now;
        }
    }
    // Tells a blast that fell short from one that finished, since the loop also ends when its
    // frames run out.
    ASSERT_EQ(strikes, 20u);
    // If rest was never seen it is still -1, which is below any strike time and fails here.
    EXPECT_GE(rest, lastStrike);
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(PowerUpEffectTest, ABlastThatReachesAnotherPowerUpFiresItOnceWithItsOwnStrike)
{
    // The bomb at (2, 1) reaches columns 0 to 4 of its row, which takes in the rocket at (4, 1)
    // but not columns 5 and 6.
    Build({ "RBYRBYR", "YR*Y-BY", "BYRBYRB" });
    ASSERT_TRUE(Tap(2, 1));
    ASSERT_TRUE(StepToRest());
    // A rocket set off twice would bring the count to 3.
    EXPECT_EQ(combos, 2); // the bomb's and the rocket's
    // The rocket at (4, 1) was in the outer ring; its row reaches the column the bomb did not.
    EXPECT_TRUE(StruckSet().contains({ 6, 1 }));
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(PowerUpEffectTest, ARowRocketStrikesItsRowOutwardAndTheColumnRocketItsColumn)
{
    // The rocket has three pieces on each side, so both halves of the strike take equally long.
    Build({ "RBY-RBY" });
    ASSERT_TRUE(Tap(3, 0));
    ASSERT_TRUE(StepToRest());
    // Asserted, because the ranges taken below need at least two entries at each end of the list.
    ASSERT_EQ(struck.size(), 6u);
    // Each side from the rocket outward.
    EXPECT_EQ(std::vector<Vector2Int>(struck.begin(), struck.begin() + 2),
        (std::vector<Vector2Int> { { 2, 0 }, { 4, 0 } }));
    EXPECT_EQ(std::vector<Vector2Int>(struck.end() - 2, struck.end()),
        (std::vector<Vector2Int> { { 0, 0 }, { 6, 0 } }));
    EXPECT_EQ(Sounds().back(), "LightningBlast_comp");
}

TEST_F(PowerUpEffectTest, AColumnRocketStrikesItsColumn)
{
    // One column of five rows, top first; the rocket is in row 2 with two pieces above and two
    // below.
    Build({ "R", "B", "|", "Y", "R" });
    ASSERT_TRUE(Tap(0, 2));
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(StruckSet(), Marked({ "X", "X", ".", "X", "X" }));
}

TEST_F(PowerUpEffectTest, ARocketStopsAtAnObstructAndLeavesWhatLiesBeyond)
{
    // Column 1 is left empty for the blocker, which stands between the piece at column 0 and the
    // rocket at column 4.
    Build({ "R.BY-RB" });
    const std::shared_ptr<PieceTest::ObstructBlock> block = PutObstruct(1, 0);
    ASSERT_TRUE(At(1, 0)->IsStripObstruct());
    ASSERT_TRUE(Tap(4, 0));
    // The lock is looked at early, while the strike is still under way; once everything is at rest
    // it would be 0 in any case and prove nothing.
    StepFrames(2);
    EXPECT_EQ(At(0, 0)->LockCount(), 0); // never part of the strike
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(StruckSet(), Marked({ "..XX.XX" }));
    // The block is not a piece and so never enters the struck list; its own counter shows the hit.
    EXPECT_EQ(block->eliminated, 1); // struck once, as the obstruct
    EXPECT_TRUE(At(0, 0)->HasFairy());
}

TEST_F(PowerUpEffectTest, ARocketOnTheEdgeFiresIntoNothingOnItsOpenSide)
{
    // The rocket stands in the last column, so its right half has no square to go to and only the
    // left half strikes.
    Build({ "RBYRBY-" });
    ASSERT_TRUE(Tap(6, 0));
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(StruckSet(), Marked({ "XXXXXX." }));
    EXPECT_FALSE(At(6, 0)->HasMiddleEntity());
    EXPECT_FALSE(AnySquareLocked());
}

} // namespace

namespace {

// Asks the effect manager for each name directly, without building a board, so a missing asset
// shows up here and not as a silent gap in play.
TEST_F(PowerUpEffectTest, EveryEffectThePowerUpsAndTheirSwapsShowIsShipped)
{
    std::vector<std::string> names { "xiaochu_zhadan", "Distortion", "xiaochu_zuantou_heng_bao",
        "xiaochu_zuantou_shu_bao", "xiaochu_zuantou_dange", "binggan_zuge", "qizi_jiaohuan_guang",
        "xiaochu_dazhadan", "BigDistortion", "xiaochu_shizixiao_bao", "xiaochu_shizizhadan_hengbao",
        "xiaochu_shizizhadan_shubao", "xiaochu_dacaihong_xuli", "RainbowGlobalMask", "Absorbtion",
        "MultiColorDistortion", "xiaochu_dacaihong_bao", "xiaochu_dahuojian", "AirplaneChild3",
        "xiaochu_huojian", "AirplaneChild", "huojian_xuanzhongkuang", "xiaochu_huojian_shouji" };
    // Four effects for each of six colours add 24 names.
    for (const char* colour : { "hong", "lan", "huang", "fen", "lv", "cheng" })
        for (const char* effect :
            { "xiaochu_mofang_", "mofang_shexian_", "xiaochu_caihong_shouji_", "hecheng_daoju_guang_" })
            names.push_back(std::string(effect) + colour);
    // Each direction adds one beam and ten swap effects, 44 names in all. The pairs are the nine
    // orderings of bomb, row rocket and column rocket, and the airplane with itself.
    for (const char* direction : { "up", "down", "right", "left" }) {
        names.push_back(std::string("xiaochu_damofang_") + direction);
        for (const char* pair : { "Bomb_Bomb", "Bomb_Hor", "Bomb_Ver", "Hor_Bomb", "Ver_Bomb", "Hor_Hor",
                 "Hor_Ver", "Ver_Hor", "Ver_Ver", "Airplane_Airplane" })
            names.push_back(std::string("SwitchEffect/SwitchEffect_") + direction + "_" + pair);
    }
    // Uses EXPECT with the name attached, so one run lists all the names that fail.
    for (const std::string& name : names)
        EXPECT_NE(EffectManager::Instance().ShowEffect(name, MatchGlobalData::LAYERMASK_ITEM, 600), nullptr)
            << name;
}

} // namespace

namespace {

TEST_F(PowerUpEffectTest, ASpeedOfZeroInTheTimingsStrikesAtOnceInsteadOfNever)
{
    // A travel time found by dividing a distance by a speed of zero would never run out. Both
    // speeds are zeroed because the board below fires a bomb that sets off a rocket.
    GameAnimationData timings = BoardContext::Instance().GameAnimationData();
    timings.bombAnimationData.speed = 0.f;
    timings.stripedAnimationData.rocketSpeed = 0.f;
    BoardContext::Instance().SetGameAnimationData(timings);
    Build({ "RBYRBYR", "YR*Y-BY", "BYRBYRB" });
    ASSERT_TRUE(Tap(2, 1));
    ASSERT_TRUE(StepToRest());
    // Same board and same result as the chain test with normal speeds: only the timing may change,
    // not what is struck.
    EXPECT_EQ(combos, 2);
    EXPECT_TRUE(StruckSet().contains({ 6, 1 }));
}

} // namespace

namespace {

using Plank = BoardTest::TestWall<PartType::CrossPlank>;
using Rope = BoardTest::TestWall<PartType::CrossRope>;

class PowerUpWallTest : public PowerUpEffectTest {
protected:
    // The wall kinds are set up in the constructor, before a test builds a board that contains
    // them.
    PowerUpWallTest() { UseWalls<Plank, Rope>(); }

    // Gives null when that side has no wall or one of another kind, which the tests check before
    // they fire.
    std::shared_ptr<Plank> WallOf(int col, int row, RelativeLocation side)
    {
        return std::dynamic_pointer_cast<Plank>(At(col, row)->GetBasePart(side));
    }
};

TEST_F(PowerUpWallTest, RocketsBreakTheWallsOnTheirWayOutward)
{
    // Walls go into the field data first, because Build takes the data over and makes the board
    // from it.
    Data::FieldData data = TestSupport::AsciiBoard({ "RBY-RBY" });
    TestSupport::AddWall(data, 2, 0, PartType::CrossPlank, RelativeLocation::Right); // next to the rocket
    TestSupport::AddWall(
        data, 1, 0, PartType::CrossPlank, RelativeLocation::Left); // beyond the second target
    TestSupport::AddWall(data, 6, 0, PartType::CrossPlank, RelativeLocation::Left); // before the last one
    Build(std::move(data));
    // Held from before the shot, so the recorded strikes can still be read after a wall has broken
    // and left its square.
    const auto near = WallOf(2, 0, RelativeLocation::Right);
    const auto far = WallOf(1, 0, RelativeLocation::Left);
    const auto right = WallOf(6, 0, RelativeLocation::Left);
    ASSERT_TRUE(near && far && right);
    ASSERT_TRUE(Tap(3, 0));
    ASSERT_TRUE(StepToRest());
    // A wall records the direction the strike travels and not the side it stands on: the walls
    // left of the rocket hear Left, the one on the right hears Right.
    EXPECT_EQ(near->strikes, std::vector<Direction> { Direction::Left });
    EXPECT_EQ(far->strikes, std::vector<Direction> { Direction::Left });
    EXPECT_EQ(right->strikes, std::vector<Direction> { Direction::Right });
}

TEST_F(PowerUpWallTest, TheBombBreaksInnerWallsAndItsOwnButSparesTheOuterRingsFarSides)
{
    Data::FieldData data = TestSupport::AsciiBoard(Pattern(3, 3));
    TestSupport::AddWall(data, 4, 3, PartType::CrossPlank, RelativeLocation::Right); // inner ring
    TestSupport::AddWall(data, 5, 3, PartType::CrossPlank, RelativeLocation::Right); // outer ring, far side
    TestSupport::AddWall(data, 5, 3, PartType::CrossPlank, RelativeLocation::Up); // outer ring, beside
    TestSupport::AddWall(data, 3, 3, PartType::CrossPlank, RelativeLocation::Up); // the bomb's own square
    Build(std::move(data));
    const auto inner = WallOf(4, 3, RelativeLocation::Right);
    const auto farSide = WallOf(5, 3, RelativeLocation::Right);
    const auto beside = WallOf(5, 3, RelativeLocation::Up);
    const auto own = WallOf(3, 3, RelativeLocation::Up);
    ASSERT_TRUE(inner && farSide && beside && own);
    ASSERT_TRUE(Tap(3, 3));
    ASSERT_TRUE(StepToRest());
    // A wall between two struck squares hears both (a real wall takes one hit per strike id).
    EXPECT_EQ(inner->strikes, (std::vector<Direction> { Direction::Right, Direction::Right }));
    // The wall lies between (5, 3) and (6, 3), and the blast ends at (5, 3).
    EXPECT_TRUE(farSide->strikes.empty());
    // The wall lies between (5, 3) and (5, 4), both in the outer ring. Seen from the bomb at (3,
    // 3), the first is straight to the right and the second is right and up, hence two different
    // directions.
    EXPECT_EQ(beside->strikes, (std::vector<Direction> { Direction::Right, Direction::UpRight }));
    EXPECT_EQ(own->strikes, std::vector<Direction> { Direction::Up }); // once, by the bomb's own square
}

} // namespace
