/*
 * Checks which move the board hints, whether a move exists at all, and when the hint animation
 * plays. Boards are drawn as text with the top row first, so the last string is row 0. Most tests
 * call SearchTip on such a board and compare the moved piece, direction, promised power-up and lit
 * pieces; the table cases also play the move and compare it with the match search. The later tests
 * start the hint with StartPossibleCombines and step time through its delay, pause, resume and
 * stop. AITool and BoardContext are singletons, so a hint can outlive the board it was found on.
 */
#include "board/ai/AITool.hpp"

#include "board/ai/AITipItem.hpp"
#include "board/combine/Combine.hpp"
#include "board/entity/BasePart.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/EntityKindRegistry.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include "support/LogCapture.hpp"
#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace MatchCore;

namespace {

using Cell = std::pair<int, int>; // (column, row)

// Edge walls: both stop moves across them; a plank also stops matches.
using Plank = BoardTest::TestWall<PartType::CrossPlank, BoardTest::kStopsMatches>;
using Rope = BoardTest::TestWall<PartType::CrossRope>;

class HintTest : public PieceTest::PieceBoardFixture {
protected:
    HintTest()
        : PieceBoardFixture(TestSupport::TempAssets::Yes)
    {
        // Registered in the constructor, so both wall kinds are known before a test body builds a
        // board with them.
        UseWalls<Plank, Rope>();
    }

    // The board of `rows` with a wall of `kind` below each listed square.
    Field& BuildWalled(const std::vector<std::string>& rows, PartType kind, const std::vector<Cell>& squares)
    {
        Data::FieldData data = TestSupport::AsciiBoard(rows);
        // Walls go into the field data before Build. One below (2, 1) lies on the edge between (2,
        // 1) and (2, 0).
        for (const auto& [col, row] : squares)
            TestSupport::AddWall(data, col, row, kind, RelativeLocation::Down);
        return Build(std::move(data));
    }

    // Leaves the board in play as leaving the level does, then builds the next one.
    Field& Rebuild(const std::vector<std::string>& rows, int seed = 7)
    {
        field().ClearField();
        BoardContext::Instance().ClearLevel();
        return Build(rows, {}, seed);
    }

    static Cell CellOf(const CoreEntity& entity)
    {
        // The entity must stand on a square, as square() is dereferenced here.
        return { entity.square()->Col(), entity.square()->Row() };
    }

    // The cells of the pieces the hint lights up. Being a set, it compares without regard to
    // order.
    static std::set<Cell> Lit(const AITipItem& tip)
    {
        std::set<Cell> cells;
        for (const std::shared_ptr<CoreEntity>& entity : tip.CurrentPreCombine)
            cells.insert(CellOf(*entity));
        return cells;
    }

    // Plays the hinted move on the board (the two middle entities change squares) and returns
    // the moved piece.
    std::shared_ptr<BaseFairy> PlayMove(const AITipItem& tip)
    {
        Square* from = tip.TipItem->square();
        Square* to = from->GetNeighborSquare(tip.Direction);
        // Both entities are read before either square is written, because the first SetEntity
        // replaces the mover in its old square. `other` is null when the piece moves into an empty
        // square.
        std::shared_ptr<CoreEntity> mover = from->MiddleEntity();
        std::shared_ptr<CoreEntity> other = to->MiddleEntity();
        from->SetEntity(MatchGlobalData::INDEX_MIDDLE, other, true);
        to->SetEntity(MatchGlobalData::INDEX_MIDDLE, mover, true);
        return to->Fairy();
    }

    // An entity without an Animation component counts as not playing.
    static bool Playing(const CoreEntity& entity, std::string_view clip)
    {
        const Engine::Animation* animation
            = entity.AnimatorTweenerTrans()->gameObject().GetComponent<Engine::Animation>();
        return animation && animation->IsPlaying(clip);
    }

    AITool& ai = AITool::Instance();
};

// One board and the hint it must give; letters as in PieceBoard ('#' a hole, '.' an empty square).
struct HintCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    std::vector<std::string> rows;
    // Where the moved piece stands before the move.
    Cell piece;
    Vector2Int direction;
    PropType makes;
    // Cells before the move, with the mover at its old place: LineOfThree lists (3, 0), not the
    // gap at (2, 0) that it fills.
    std::set<Cell> lit;
};

class HintTableTest : public HintTest, public ::testing::WithParamInterface<HintCase> { };

TEST_P(HintTableTest, HintsTheBestMoveAndTheMatchSearchAgrees)
{
    const HintCase& c = GetParam();
    Build(c.rows);
    const std::shared_ptr<AITipItem> tip = ai.SearchTip(field());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(CellOf(*tip->TipItem), c.piece);
    EXPECT_EQ(tip->Direction, c.direction);
    EXPECT_EQ(tip->NextType, c.makes);
    EXPECT_FALSE(tip->IsProp);
    // The moved piece comes first in the list; the set comparison below would not notice another
    // order.
    EXPECT_EQ(tip->CurrentPreCombine.front(), tip->TipItem);
    EXPECT_EQ(Lit(*tip), c.lit);
    EXPECT_TRUE(ai.CheckCombinesImmediately(field()));

    // Played for real, the move makes the match and the power-up the hint promised.
    std::set<const CoreEntity*> hinted;
    // Compares the entities themselves rather than their cells, because PlayMove puts the mover on
    // another square.
    for (const std::shared_ptr<CoreEntity>& entity : tip->CurrentPreCombine)
        hinted.insert(entity.get());
    const std::shared_ptr<Combine> combine = CombineManager::Instance().GetVaildCombine(PlayMove(*tip));
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->genPropType, c.makes);
    std::set<const CoreEntity*> matched;
    for (const std::shared_ptr<BaseFairy>& fairy : combine->Fairies)
        matched.insert(fairy.get());
    EXPECT_EQ(matched, hinted);
}

// In the L case the piece at (2, 0) moves up to (2, 1), completing row 1 from column 0 to 2 and
// column 2 from row 1 to 3, which makes a bomb. Moving (1, 1) right would instead fill column 2
// from row 0 to 3, a line of four, and must lose. In the block case, moving (0, 1) right would
// give a plain column of three, which the airplane outranks.
INSTANTIATE_TEST_SUITE_P(Boards, HintTableTest,
    ::testing::Values(HintCase { "LineOfThree", { "RR.R" }, { 3, 0 }, { -1, 0 }, PropType::None,
                          { { 0, 0 }, { 1, 0 }, { 3, 0 } } },
        HintCase { "RowOfFourMakesAColumnRocket", { "##R#", "RR.R" }, { 2, 1 }, { 0, -1 }, PropType::VerStrip,
            { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 0 } } },
        HintCase { "ColumnOfFourMakesARowRocket", { "R#", "R#", ".R", "R#" }, { 1, 1 }, { -1, 0 },
            PropType::HorStrip, { { 0, 0 }, { 0, 2 }, { 0, 3 }, { 1, 1 } } },
        HintCase { "LineOfFiveBeatsTheLinesOfThree", { "##R##", "RR.RR" }, { 2, 1 }, { 0, -1 },
            PropType::Rainbow, { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 0 }, { 4, 0 } } },
        HintCase { "LMakesABombAndBeatsTheColumnOfFour", { "##R", "##R", "RR.", "##R" }, { 2, 0 }, { 0, 1 },
            PropType::Bomb, { { 0, 1 }, { 1, 1 }, { 2, 0 }, { 2, 2 }, { 2, 3 } } },
        HintCase { "TMakesABomb", { "#R#", "R.R", "#R#", "#R#" }, { 1, 3 }, { 0, -1 }, PropType::Bomb,
            { { 0, 2 }, { 1, 0 }, { 1, 1 }, { 1, 3 }, { 2, 2 } } },
        HintCase { "BlockOfFourMakesAnAirplaneAndBeatsALine", { "RR", "R.", "#R" }, { 1, 0 }, { 0, 1 },
            PropType::AirPlane, { { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 2 } } }),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST_F(HintTest, ATieFollowsTheLevelSeed)
{
    // Two lines of three, one at each end: one draw for each square with a line, one for the choice.
    const std::vector<std::string> rows { "RR.R", "####", "BB.B" };
    std::set<Cell> chosen;
    // Rebuild starts by clearing the field in play, so there has to be one before the loop.
    Build(rows);
    for (int seed = 1; seed <= 12; ++seed) {
        Rebuild(rows, seed);
        // The count keeps running, so it is read after the board is built and only the draws of
        // the search enter the difference.
        const int before = RandomSeed::CallTimes();
        const Cell first = CellOf(*ai.SearchTip(field())->TipItem);
        EXPECT_EQ(RandomSeed::CallTimes() - before, 3);
        // Building again with the same seed restarts the draws; a second search on the same board
        // would continue the sequence instead.
        Rebuild(rows, seed);
        EXPECT_EQ(CellOf(*ai.SearchTip(field())->TipItem), first) << "seed " << seed;
        chosen.insert(first);
    }
    // Over the twelve seeds both ends must turn up, which rules out a tie that always goes to the
    // same line.
    EXPECT_EQ(chosen, (std::set<Cell> { { 3, 0 }, { 3, 2 } }));
}

TEST_F(HintTest, AMoveAcrossAWallIsNeverHinted)
{
    // The rainbow move steps across the wall; the line of three further up does not.
    BuildWalled({ "RR.R", "####", "RR.RR", "##R##" }, PartType::CrossRope, { { 2, 1 } });
    // Three lines of three remain, by moving (3, 3) left, (3, 1) left or (1, 1) right. The choice
    // among them is drawn, so the search is repeated, and the candidate list is checked as well to
    // show the blocked move was left out rather than outvoted.
    for (int i = 0; i < 8; ++i) {
        const std::shared_ptr<AITipItem> tip = ai.SearchTip(field());
        ASSERT_NE(tip, nullptr);
        EXPECT_NE(CellOf(*tip->TipItem), (Cell { 2, 0 }));
        EXPECT_EQ(tip->NextType, PropType::None);
        for (const std::shared_ptr<AITipItem>& candidate : ai.TipList())
            EXPECT_NE(CellOf(*candidate->TipItem), (Cell { 2, 0 }));
    }

    // With that move the only one, the board has none.
    for (const bool walled : { true, false }) {
        // The piece at (1, 0) must step up into (1, 1) to complete the row. The run without the
        // wall shows that the wall alone takes the move away.
        BuildWalled({ "R.R", "#R#" }, PartType::CrossRope,
            walled ? std::vector<Cell> { { 1, 1 } } : std::vector<Cell> {});
        EXPECT_EQ(ai.SearchTip(field()) == nullptr, walled);
        EXPECT_EQ(ai.CheckCombinesImmediately(field()), !walled);
    }
}

TEST_F(HintTest, ALineSplitByAWallThatBlocksMatchesIsNoMove)
{
    for (const bool blocks : { true, false }) {
        // The top piece drops from row 3 to row 2 without crossing the wall between rows 1 and 0.
        // A plank there splits the three in a column, while a rope stops moves but not matches and
        // leaves the line whole.
        BuildWalled(
            { "R", ".", "R", "R" }, blocks ? PartType::CrossPlank : PartType::CrossRope, { { 0, 1 } });
        EXPECT_EQ(ai.SearchTip(field()) == nullptr, blocks);
        EXPECT_EQ(ai.CheckCombinesImmediately(field()), !blocks);
    }
}

TEST_F(HintTest, AMoveIntoARainbowCountsAsAMoveButIsNotHinted)
{
    Build({ "RR@R" });
    // The two questions differ on this board: the check reports a move, but the search passes over
    // the swap with '@' and falls back to tapping it.
    EXPECT_TRUE(ai.CheckCombinesImmediately(field()));
    const std::shared_ptr<AITipItem> tip = ai.SearchTip(field());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsProp); // the rainbow's own tap
    EXPECT_EQ(CellOf(*tip->TipItem), (Cell { 2, 0 }));
}

TEST_F(HintTest, PowerUpsAreHintedOnlyWithoutAColouredMoveAndASwapBeforeATap)
{
    Build({ "*-", "RB" });
    std::shared_ptr<AITipItem> tip = ai.SearchTip(field());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsProp);
    EXPECT_EQ(tip->Priority, 0);
    // Either power-up may be chosen as the mover, so the expected direction points from the chosen
    // one to the other.
    EXPECT_EQ(tip->Direction,
        (CellOf(*tip->TipItem) == Cell { 0, 1 } ? Vector2Int { 1, 0 } : Vector2Int { -1, 0 }));
    EXPECT_EQ(tip->CurrentPreCombine, std::vector<std::shared_ptr<CoreEntity>> { tip->TipItem });
    EXPECT_EQ(ai.TipList().size(), 4u); // two swaps, two taps

    Build({ "*#", "RB" });
    tip = ai.SearchTip(field());
    ASSERT_NE(tip, nullptr);
    // A zero direction stands for a tap. Its priority is 1 against 0 for the swap above, so the
    // lower number goes first.
    EXPECT_EQ(tip->Direction, (Vector2Int { 0, 0 }));
    EXPECT_EQ(tip->Priority, 1);

    Build({ "*#RR.R" });
    tip = ai.SearchTip(field());
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->IsProp);
}

TEST_F(HintTest, ABoardWithoutAMoveIsReshuffledAndShowsNoHint)
{
    // Created before the search starts, since the reshuffle is recognised here by its log lines.
    TestSupport::LogCapture log;
    Build({ "RB.RR" }); // the blue piece breaks the line
    EXPECT_FALSE(ai.CheckCombinesImmediately(field()));
    ai.StartPossibleCombines();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "StartPossibleCombines" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "GameState.RegenField" }));
    EXPECT_EQ(ai.CurrentAiTipItem(), nullptr);
}

TEST_F(HintTest, TheHintPlaysAfterTheIdleDelayAndRepeatsUntilStopped)
{
    Build({ "RR.R" });
    ai.StartPossibleCombines();
    const std::shared_ptr<AITipItem> tip = ai.CurrentAiTipItem();
    ASSERT_NE(tip, nullptr);
    const CoreEntity& mover = *tip->TipItem; // moves left: "tip_right"
    const CoreEntity& other = *field().GetSquare(0, 0)->Fairy();

    // The hint plays 5 s after the search and again every 5 s, so the waits stop at 4.9, 5.1, 6.1
    // and 10.1 s.
    StepSeconds(4.9);
    EXPECT_FALSE(Playing(mover, "tip_right"));
    StepSeconds(0.2);
    EXPECT_TRUE(Playing(mover, "tip_right"));
    EXPECT_TRUE(Playing(other, "tip_self"));
    StepSeconds(1.0); // the clip ends and the square's clips stop
    EXPECT_FALSE(Playing(mover, "tip_right"));
    StepSeconds(4.0); // 10.1 s after the search
    EXPECT_TRUE(Playing(mover, "tip_right"));

    // Held during a swap: nothing plays; let go, it goes on where it was.
    StepSeconds(1.0);
    ai.PauseTipAnim();
    StepSeconds(10.0);
    EXPECT_FALSE(Playing(mover, "tip_right"));
    EXPECT_EQ(ai.CurrentAiTipItem(), tip);
    ai.ResumeTipAnim();
    // The pause began at 11.1 s of hint time and its 10 s do not count. Another 3.8 s gives 14.9
    // s, just short of the third play at 15 s, and the next 0.2 s passes it.
    StepSeconds(3.8);
    EXPECT_FALSE(Playing(mover, "tip_right"));
    StepSeconds(0.2);
    EXPECT_TRUE(Playing(mover, "tip_right"));

    ai.StopPossibleCombines();
    EXPECT_FALSE(Playing(mover, "tip_right"));
    EXPECT_EQ(ai.CurrentAiTipItem(), nullptr);
    // Longer than two repeat intervals, so a timer left running would show itself.
    StepSeconds(12.0);
    EXPECT_FALSE(Playing(mover, "tip_right"));
}

TEST_F(HintTest, AHintLeftRunningWhenItsBoardGoesNeverTouchesThatBoard)
{
    Build({ "RR.R" });
    ai.StartPossibleCombines();
    ASSERT_NE(ai.CurrentAiTipItem(), nullptr);
    Rebuild({ "BB.B" }); // the first board is gone, its hint still held
    // Passes the 5 s delay, so a hint still counting for the first board would come due after that
    // board has gone.
    StepSeconds(6.0);
    ai.StartPossibleCombines();
    ASSERT_NE(ai.CurrentAiTipItem(), nullptr);
    EXPECT_EQ(CellOf(*ai.CurrentAiTipItem()->TipItem), (Cell { 3, 0 }));
}

TEST_F(HintTest, NoHintOutsidePlaying)
{
    Build({ "RR.R" });
    // This board does give a hint while Playing, as the tests above show, so the missing hint is
    // due to the state.
    BoardContext::Instance().SetGameState(GameState::Pause);
    ai.StartPossibleCombines();
    EXPECT_EQ(ai.CurrentAiTipItem(), nullptr);
}

} // namespace
