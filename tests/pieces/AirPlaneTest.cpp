// The airplane fired as a player fires it (a double tap, or a swap with its partner) on small
// boards, stepped to rest: its blast, its child plane's choice of target and flight, and what is
// left when the level goes while a plane is in flight.
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/swap/SwitchManager.hpp"
#include "pieces/effects/AirPlaneRange.hpp"
#include "pieces/effects/ChildPlanes.hpp"

#include "PowerUpBoard.hpp"
#include "support/AsciiBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// Base of the airplane tests. A test builds a board, fires the airplane with Tap() or a swap,
// calls StepToTarget() to learn what the child plane chose, and only then steps to rest. That
// order matters: the reservation is gone once the plane has struck, so the target cannot be read
// afterwards.
class AirPlaneTest : public PieceTest::PowerUpBoardFixture {
protected:
    AirPlaneTest()
    {
        // Both clips are handed over before a board is built, so the launch and strike sounds can
        // be looked for in Sounds().
        for (const char* sound : { "PaperPlaneFly", "PaperPlaneHit" })
            AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>(sound, 0.1f));
    }

    // Goes through the same double-click entry as a player's tap; the result tells whether the tap
    // was accepted.
    bool Tap(int col, int row) { return SwitchManager::Instance().TryDoubleClick(At(col, row)); }

    // The squares the planes in flight have reserved, as (column, row).
    std::set<std::pair<int, int>> Reserved()
    {
        std::set<std::pair<int, int>> reserved;
        for (Square* square : field().GetAllSquare(false))
            if (AirPlaneRange::IsReserved(square))
                reserved.insert({ square->Col(), square->Row() });
        return reserved;
    }

    // Steps until a plane has picked its target; that target.
    std::set<std::pair<int, int>> StepToTarget(int maxFrames = 100)
    {
        // Returns at once if a reservation already exists, and gives an empty set if none appears
        // within maxFrames. Callers therefore check that exactly one square came back before they
        // use it.
        for (int frame = 0; frame < maxFrames && AirPlaneRange::ReservedCount() == 0; ++frame)
            StepFrames(1);
        return Reserved();
    }
};

// Seven columns and rows without a line of three; `prop` at (col, row).
std::vector<std::string> Pattern(int col, int row, char prop = 'A')
{
    // The colour index is (x + 2y) % 3. One step sideways changes it by 1 and one step up by 2, so
    // two adjacent squares never share a colour. The bottom row reads RBYRBYR and the row above it
    // BYRBYRB.
    const std::string colours = "RBY";
    std::vector<std::string> rows;
    // The top row is written first, so board row y ends up at index 6 - y of the result.
    for (int y = 6; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < 7; ++x)
            line += x == col && y == row ? prop : colours[static_cast<std::size_t>((x + y * 2) % 3)];
        rows.push_back(line);
    }
    return rows;
}

TEST_F(AirPlaneTest, StrikesItsFourNeighboursAndItsPlaneStrikesOneSquareFarther)
{
    Build(Pattern(3, 3));
    ASSERT_TRUE(Tap(3, 3));
    EXPECT_FALSE(At(3, 3)->HasProp()); // the airplane leaves at once
    const std::set<std::pair<int, int>> target = StepToTarget();
    ASSERT_EQ(target.size(), 1u);
    ASSERT_TRUE(StepToRest());
    std::set<std::pair<int, int>> expected
        = Marked({ ".......", ".......", "...X...", "..X.X..", "...X...", ".......", "......." });
    // The plane picks its target itself, so the expected set takes in whatever square it reserved.
    // The airplane's own square is not in the set, because only its four neighbours and the target
    // are struck.
    expected.insert(*target.begin());
    EXPECT_EQ(StruckSet(), expected);
    // The reservation has to be given back after the strike, or later planes would keep avoiding
    // that square.
    EXPECT_EQ(AirPlaneRange::ReservedCount(), 0u);
    EXPECT_EQ(combos, 1);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "PaperPlaneFly"), sounds.end());
    EXPECT_EQ(sounds.back(), "PaperPlaneHit");
    EXPECT_FALSE(AnySquareLocked());
}

} // namespace

namespace {

// The plane's heading: a goal bomb is its only target; the timings' turn per step decides how it
// circles. Each case is flown twice, the second plane on the first one's pooled object.
struct HeadingCase {
    const char* name;
    int col;
    int row;
    float childRotateSpeed;
    const char* logged; // the fallback line, or "" for none
    // Each lower limit is one step more than the wait that must pass first: 23 + 1 = 24 for
    // flyDelay, 3 * 50 + 1 = 151 and 5 * 50 + 1 = 251 for the two fallbacks. The upper limits
    // leave time for the flight itself.
    int minFrames; // the strike comes within [minFrames, maxFrames] steps of the tap
    int maxFrames;
};

class AirPlaneHeadingTest : public AirPlaneTest, public testing::WithParamInterface<HeadingCase> {
protected:
    // Fires the airplane at (3, 3); the steps until its plane has struck, and the fallback lines
    // logged meanwhile.
    std::pair<int, std::vector<std::string>> Fly()
    {
        const HeadingCase& heading = GetParam();
        std::vector<std::string> rows = Pattern(3, 3);
        // Rows are stored top first, so the target (4, 5) is written at rows[1][4]. It is the only
        // bomb on the board and bombs are the goal, which leaves the plane no choice.
        rows[static_cast<std::size_t>(6 - heading.row)][static_cast<std::size_t>(heading.col)] = '*';
        Build(rows, { { LevelTargetType::Bomb, 1 } });
        // Capturing starts after Build(), so lines logged while the board is set up are not
        // collected.
        TestSupport::LogCapture log;
        // The checks in this helper are EXPECT ones, because the fatal ASSERT macros can only be
        // used in functions that return void.
        EXPECT_TRUE(Tap(3, 3));
        EXPECT_EQ(StepToTarget(), (std::set<std::pair<int, int>> { { heading.col, heading.row } }));
        int frames = 0;
        // The count starts when the target is reserved and ends when the reservation is dropped at
        // the strike; the steps spent inside StepToTarget() are not part of it. The limit of 600
        // is well past the 5 s fallback at step 250, so a plane that never strikes fails the
        // caller's maxFrames check and does not hang the test.
        while (frames < 600 && AirPlaneRange::ReservedCount() != 0) {
            StepFrames(1);
            ++frames;
        }
        std::vector<std::string> lines;
        // Both fallback messages contain this word, so other log lines are ignored.
        for (const TestSupport::LogCapture::Line& line : log.lines)
            if (line.text.find("保底") != std::string::npos)
                lines.push_back(line.text);
        EXPECT_TRUE(StepToRest());
        return { frames, lines };
    }
};

TEST_P(AirPlaneHeadingTest, LeavesForItsTargetWhenItsHeadingAllowsOrItsFallbackComes)
{
    const HeadingCase& heading = GetParam();
    // A copy is changed and handed back, so every timing except the turn speed keeps its value.
    // This must come before Fly(), which builds the board and launches the plane.
    GameAnimationData timings = BoardContext::Instance().GameAnimationData();
    timings.airPlaneAnimationData.childRotateSpeed = heading.childRotateSpeed;
    BoardContext::Instance().SetGameAnimationData(timings);
    const auto [frames, lines] = Fly();
    EXPECT_GE(frames, heading.minFrames);
    EXPECT_LE(frames, heading.maxFrames);
    const std::vector<std::string> expected
        = *heading.logged ? std::vector<std::string> { heading.logged } : std::vector<std::string> {};
    EXPECT_EQ(lines, expected);
    // A pooled plane starts afresh: its clock and its best heading are its own.
    CoreManager::Instance().ClearLevel();
    const auto [again, linesAgain] = Fly();
    // The second flight must take exactly as many steps as the first. A clock left running on the
    // pooled plane would bring its fallback early, and a best heading left over could change when
    // it leaves.
    EXPECT_EQ(again, frames);
    EXPECT_EQ(linesAgain, expected);
}

// At 50 steps a second: flyDelay is 23 steps; the 3 s and 5 s fallbacks count from the launch.
INSTANTIATE_TEST_SUITE_P(Targets, AirPlaneHeadingTest,
    testing::Values(HeadingCase { "straight_ahead", 6, 6, 2.5f, "", 24, 60 },
        HeadingCase { "missed_window_after_3s", 4, 5, 2.5f, "触发飞机3s保底", 151, 250 },
        HeadingCase { "never_near_after_5s", 2, 2, 90.f, "触发飞机5s保底", 251, 320 }),
    [](const testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

TEST_F(AirPlaneTest, SwappedOntoABombItsPlaneCarriesABombThatGoesOffWithTheStrike)
{
    std::vector<std::string> rows = Pattern(3, 3);
    rows[6 - 3][4] = '*';
    Build(rows);
    // The airplane moves from (3, 3) to (4, 3) and its blast centres there. Of its four neighbours
    // (3, 3) is now empty, which is why the blast below lists only three squares.
    SwitchManager::Instance().TrySwitch(At(3, 3), At(4, 3));
    const std::set<std::pair<int, int>> target = StepToTarget();
    ASSERT_EQ(target.size(), 1u);
    // The target was read before stepping to rest; by this point its reservation has been dropped.
    const auto [col, row] = *target.begin();
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(combos, 2); // the airplane's strike and the carried bomb's
    const std::vector<std::string> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "BombExplosion1_comp"), sounds.end());
    // The blast centres on the square the airplane moved into; the bomb's old square is empty.
    const std::set<std::pair<int, int>> blast { { 4, 4 }, { 5, 3 }, { 4, 2 } };
    for (const auto& square : blast)
        EXPECT_TRUE(StruckSet().contains(square)) << square.first << "," << square.second;
    // The carried bomb's rings around the target.
    int ringed = 0;
    for (const auto& [x, y] : StruckSet())
        if (std::abs(x - col) + std::abs(y - row) == 2 && !blast.contains({ x, y }))
            ++ringed;
    EXPECT_GE(ringed, 2) << "target " << col << "," << row;
    // The carried bomb must not stay behind on the square after it has gone off.
    EXPECT_FALSE(At(col, row)->AirPlanePropEntity());
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(AirPlaneTest, HoldsTheBoardUntilItsPlaneHasStruck)
{
    Build(Pattern(3, 3));
    ASSERT_TRUE(Tap(3, 3));
    ASSERT_EQ(StepToTarget().size(), 1u);
    int frames = 0;
    // The reservation is tested before each check, so the listeners are only asked while the plane
    // is known to be on its way. Once it has struck they may come to rest at any time.
    while (AirPlaneRange::ReservedCount() != 0 && frames++ < 600) {
        EXPECT_FALSE(ListenersAtRest());
        StepFrames(1);
    }
    EXPECT_TRUE(StepToRest());
}

TEST_F(AirPlaneTest, APlaneWithNoSquareLeftToPickEndsAndReleasesTheBoard)
{
    Build(Pattern(3, 3));
    // Reserving the whole board needs the squares, so it follows Build(), and it must precede the
    // tap so that the plane finds nothing to pick. StepToTarget() is no use here, since the count
    // is already above zero.
    for (Square* square : field().GetAllSquare(false))
        AirPlaneRange::AddTarget(square);
    ASSERT_TRUE(Tap(3, 3));
    ASSERT_TRUE(StepToRest());
    // Only the airplane's own blast is left; the plane ends without a strike and without keeping
    // the board from coming to rest.
    EXPECT_EQ(
        StruckSet(), Marked({ ".......", ".......", "...X...", "..X.X..", "...X...", ".......", "......." }));
}

TEST_F(AirPlaneTest, ALevelLeftWhileItsPlaneFliesDropsTheReservationAndHoldsNothing)
{
    Build(Pattern(3, 3));
    ASSERT_TRUE(Tap(3, 3));
    ASSERT_EQ(StepToTarget().size(), 1u);
    // Ten steps are fewer than the 23 of flyDelay, so the plane is still circling when the level
    // goes.
    StepFrames(10);
    CoreManager::Instance().ClearLevel();
    EXPECT_EQ(AirPlaneRange::ReservedCount(), 0u);
    EXPECT_TRUE(BoardContext::Instance().FieldListeners().empty());
    // Holds what the airplane's own blast struck before the level was cleared. The list is not
    // emptied by a new board, so the later count builds on it.
    const std::size_t before = struck.size();
    // 400 steps are 8 s, longer than the 5 s fallback, so a plane that had survived the clearing
    // would have struck by now.
    StepFrames(400); // the plane of the cleared level strikes nothing
    EXPECT_EQ(struck.size(), before);

    // The next level's airplane flies on the same pooled plane.
    Build(Pattern(3, 3));
    ASSERT_TRUE(Tap(3, 3));
    ASSERT_EQ(StepToTarget().size(), 1u);
    ASSERT_TRUE(StepToRest());
    // Five more strikes: the four neighbours and the plane's target. An extra one would point to a
    // leftover of the first flight.
    EXPECT_EQ(struck.size(), before + 5u);
    EXPECT_EQ(AirPlaneRange::ReservedCount(), 0u);
}

} // namespace

namespace {

using GrassBlock = BoardTest::TestBlock<BlockType::Grass>;
using PizzaBlock = BoardTest::TestBlock<BlockType::Pizza>;
using FireWorkBlock = BoardTest::TestBlock<BlockType::FireWork>;

// Boards with goals and blockers, the airplane always at (3, 3) of a 7 x 7 board.
class AirPlaneTargetTest : public AirPlaneTest {
protected:
    // Writes the block descriptions and registers the block kinds before a test builds its board,
    // so that Put() can create them. Grass has order 0 and the other blocks order 2, and one of
    // the boards puts a firework on top of grass in the same square.
    AirPlaneTargetTest()
    {
        WriteAsset("MatchCoreJsonDatas/Block/Grass.json",
            R"({"BlockType": 3, "Order": 0, "PrefabName": "BoxBlock", "CanDestroy": true, "CanPushed": true,
                "CanMoveIn": true, "CanMoveOut": true, "CanIncludeFairyOrProp": true, "IsFairyVisible": true,
                "CanRegenEntity": true})");
        WriteAsset("MatchCoreJsonDatas/Block/Pizza.json",
            R"({"BlockType": 10, "Order": 2, "PrefabName": "BoxBlock", "CanDestroy": true,
                "IsAirplaneTarget": true, "IsFairyVisible": false})");
        WriteAsset("MatchCoreJsonDatas/Block/FireWork.json",
            R"({"BlockType": 12, "Order": 2, "PrefabName": "BoxBlock", "CanDestroy": true,
                "CanCharge": true, "IsAirplaneTarget": true, "IsFairyVisible": false})");
        WriteAsset("MatchCoreJsonDatas/Block/Box.json",
            R"({"BlockType": 1, "Order": 2, "PrefabName": "BoxBlock", "IsStripObstruct": "true",
                "DestroyType": 14, "CanDestroy": true, "IsAirplaneTarget": true})");
        EntityKindRegistry& kinds = EntityKindRegistry::Instance();
        kinds.Register<GrassBlock>("MatchCore.GrassBlock");
        kinds.Register<PizzaBlock>("MatchCore.PizzaBlock");
        kinds.Register<FireWorkBlock>("MatchCore.FireWorkBlock");
    }

    // Needs a built board, since it works on the live square. UpdateEntities() follows so that the
    // square takes the new block into account before the plane looks for targets.
    void Put(int col, int row, BlockType kind)
    {
        Square* square = At(col, row);
        square->GenBlock(kind, 0, {});
        square->UpdateEntities();
    }
};

struct Blocker {
    int col;
    int row;
    BlockType kind;
};

// One board and the squares its plane may choose. Both string tables are written top row first, so
// the first character stands for (0, 6) and the last for (6, 0).
struct TargetCase {
    const char* name;
    std::vector<std::string> rows; // 'A' at (3, 3)
    std::vector<std::pair<LevelTargetType, int>> goals;
    // Placed in the order listed, so grass comes before the firework that shares its square.
    std::vector<Blocker> blockers;
    bool generatorTargets; // the generator at (0, 6) keeps a kind coming, so its path counts
    std::vector<std::string> picks; // 'X': the squares the plane may pick
};

class AirPlaneTargetTableTest : public AirPlaneTargetTest, public testing::WithParamInterface<TargetCase> { };

// Each case offers squares from several of the plane's lists and marks only the list that should
// win. The pick within a list is left open, so the test asks whether the target is among the
// marked squares and not which one it is.
TEST_P(AirPlaneTargetTableTest, PicksFromTheFirstListTheGoalsAndFallbacksGive)
{
    const TargetCase& row = GetParam();
    Data::FieldData data = TestSupport::AsciiBoard(row.rows);
    // Goals and generator weights belong to the level data, so they are set before Build() takes
    // it over. Blockers are put on the finished board, but still before the tap that makes the
    // plane choose.
    for (const auto& [kind, count] : row.goals)
        data.LevelTargetDatas.push_back({ static_cast<int>(kind), count });
    if (row.generatorTargets) {
        Data::GeneratorData& generator = TestSupport::Cell(data, 0, 6).GeneratorData;
        generator.Weight = TestSupport::FiveColours();
        generator.Weight.Weights.front().Min = 1;
    }
    Build(std::move(data));
    for (const Blocker& blocker : row.blockers)
        Put(blocker.col, blocker.row, blocker.kind);
    ASSERT_TRUE(Tap(3, 3));
    const std::set<std::pair<int, int>> target = StepToTarget();
    ASSERT_EQ(target.size(), 1u);
    EXPECT_TRUE(Marked(row.picks).contains(*target.begin()))
        << "picked " << target.begin()->first << "," << target.begin()->second;
}

// Every square but (3, 3), which the airplane has just left empty.
const std::vector<std::string> kAnyPiece { "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXX.XXX", "XXXXXXX", "XXXXXXX",
    "XXXXXXX" };

// In the first case bombs lie at (6, 6) and (4, 3). The second is beside the airplane, so the
// plane takes (6, 6); with (4, 3) alone it takes that one after all. With grass under the
// airplane, the marked squares leave out its own square, its four neighbours and (0, 0), which
// already has grass. In the fallbacks a firework on grass beats a bomb on grass, and plain pieces
// in the generator's column beat a bomb outside it.
INSTANTIATE_TEST_SUITE_P(Boards, AirPlaneTargetTableTest,
    testing::Values(TargetCase { "goal_kind_away_from_the_blast",
                        { "RBYRBY*", "BYRBYRB", "YRBYRBY", "RBYA*YR", "BYRBYRB", "YRBYRBY", "RBYRBYR" },
                        { { LevelTargetType::Bomb, 2 } }, {}, false,
                        { "......X", ".......", ".......", ".......", ".......", ".......", "......." } },
        TargetCase { "goal_kind_only_beside_the_airplane",
            { "RBYRBYR", "BYRBYRB", "YRBYRBY", "RBYA*YR", "BYRBYRB", "YRBYRBY", "RBYRBYR" },
            { { LevelTargetType::Bomb, 1 } }, {}, false,
            { ".......", ".......", ".......", "....X..", ".......", ".......", "......." } },
        TargetCase { "grass_goal_passed_over_without_grass_under_the_airplane",
            { "*BYRBYR", "BYRBYRB", "YRBYRBY", "RBYAPYR", "BYRBYRB", "YRBYRBY", "RBYRBYR" },
            { { LevelTargetType::Grass, 3 }, { LevelTargetType::Bomb, 1 } }, {}, false,
            { "X......", ".......", ".......", ".......", ".......", ".......", "......." } },
        TargetCase { "grass_goal_with_grass_under_the_airplane",
            { "RBYRBYR", "BYRBYRB", "YRBYRBY", "RBYAPYR", "BYRBYRB", "YRBYRBY", "RBYRBYR" },
            { { LevelTargetType::Grass, 3 } }, { { 3, 3, BlockType::Grass }, { 0, 0, BlockType::Grass } },
            false, { "XXXXXXX", "XXXXXXX", "XXX.XXX", "XX...XX", "XXX.XXX", "XXXXXXX", ".XXXXXX" } },
        TargetCase { "pizza_goal_the_square_below_the_pizza",
            { "RBYRBYR", ".YRBYRB", "YRBYRBY", "RBYARYR", "BYRBYRB", "YRBYRBY", "RBYRBYR" },
            { { LevelTargetType::Pizza, 1 } }, { { 0, 5, BlockType::Pizza } }, false,
            { ".......", ".......", "X......", ".......", ".......", ".......", "......." } },
        TargetCase { "fallback_fireworks_on_grass",
            { "RBYRBY.", "BYRBYRB", "YRBYRBY", "RBYARYR", "BYRBYRB", "YRBYRBY", "*BYRBYR" },
            { { LevelTargetType::Grass, 3 } },
            { { 6, 6, BlockType::Grass }, { 6, 6, BlockType::FireWork }, { 0, 0, BlockType::Grass } }, false,
            { "......X", ".......", ".......", ".......", ".......", ".......", "......." } },
        TargetCase { "fallback_power_ups_on_grass",
            { "RBYRBYR", "BYRBYRB", "YRBYRBY", "RBYARYR", "BYRBYRB", "YRBYRBY", "*BYRBY*" },
            { { LevelTargetType::Grass, 3 } }, { { 0, 0, BlockType::Grass } }, false,
            { ".......", ".......", ".......", ".......", ".......", ".......", "X......" } },
        TargetCase { "fallback_blockers_a_strike_can_hit",
            { "RBYRBYR", "BYRBY.B", "YRBYRBY", "RBYARYR", "BYRBYRB", "YRBYRBY", "RBYRBYR" }, {},
            { { 5, 5, BlockType::Box } }, false,
            { ".......", ".....X.", ".......", ".......", ".......", ".......", "......." } },
        TargetCase { "fallback_power_ups_on_a_generators_path",
            { "R^BYRBYR", "BYRBYRB", "YRBYRBY", "RBYARYR", "BYRBYRB", "*RBYRBY", "RBYRBY*" }, {}, {}, true,
            { ".......", ".......", ".......", ".......", ".......", "X......", "......." } },
        TargetCase { "fallback_pieces_on_a_generators_path",
            { "R^BYRBYR", "BYRBYRB", "YRBYRBY", "RBYARYR", "BYRBYRB", "YRBYRBY", "RBYRBY*" }, {}, {}, true,
            { "X......", "X......", "X......", "X......", "X......", "X......", "X......" } },
        TargetCase { "fallback_pieces",
            { "RBYRBYR", "BYRBYRB", "YRBYRBY", "RBYARYR", "BYRBYRB", "YRBYRBY", "RBYRBYR" }, {}, {}, false,
            kAnyPiece },
        TargetCase { "fallback_power_ups_but_rainbows",
            { "@......", ".......", ".......", "...A...", ".......", ".......", "......*" }, {}, {}, false,
            { ".......", ".......", ".......", ".......", ".......", ".......", "......X" } },
        TargetCase { "fallback_rainbows",
            { "@......", ".......", ".......", "...A...", ".......", ".......", "......." }, {}, {}, false,
            { "X......", ".......", ".......", ".......", ".......", ".......", "......." } },
        TargetCase { "fallback_any_square",
            { ".......", ".......", ".......", "...A...", ".......", ".......", "......." }, {}, {}, false,
            { "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX", "XXXXXXX" } }),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(AirPlaneTest, PlanesLaunchedTogetherNeverShareATarget)
{
    // Three goal bombs: three planes take one each; a fourth falls back to a piece.
    Build({ "*BYRBY*", "BYRBYRB", "YRBYRBY", "RBY.BYR", "BYRBYRB", "YRBYRBY", "*BYRBYR" },
        { { LevelTargetType::Bomb, 3 } });
    int ended = 0;
    LaunchChildPlanes(At(3, 3), At(3, 3)->GetPosition(), 3, false, true, [&ended] { ++ended; });
    // Checked without a step in between: the planes reserve their targets during the launch call
    // itself, which is what keeps them apart.
    EXPECT_EQ(
        Reserved(), Marked({ "X.....X", ".......", ".......", ".......", ".......", ".......", "X......" }));
    LaunchChildPlanes(At(3, 3), At(3, 3)->GetPosition(), 1, false, true, [&ended] { ++ended; });
    ASSERT_EQ(AirPlaneRange::ReservedCount(), 4u);
    // All three bombs are taken, so the fourth plane must settle for another square that holds
    // something. The count of 4 shows that it did not double up.
    for (const auto& [col, row] : Reserved())
        EXPECT_TRUE(At(col, row)->HasMiddleEntity());
    // Ten seconds outlast the 5 s fallback, so every plane has struck. The callbacks refer to the
    // local counter and have to run before the test returns.
    StepSeconds(10.0);
    // The callback runs once for each launch, not for each plane: four planes in two launches give
    // 2.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(AirPlaneRange::ReservedCount(), 0u);
}

} // namespace
