/*
 * Builds small boards from text drawings and checks how Field fills them, links their squares into
 * fall chains, reshuffles them, counts entities and clears itself. AsciiBoard turns rows, top row
 * first, into field data, Build makes a Field from that data and an optional seed, and Draw turns
 * the board back into text to compare. Fills and reshuffles draw from one shared random source
 * that Build restarts, so the order of builds and reshuffles matters. CombineManager and AITool
 * judge whichever field they are given, for matches and for possible moves.
 */
#include "board/field/Field.hpp"

#include "board/ai/AITool.hpp"
#include "board/combine/Combine.hpp"
#include "board/data/RandomSeed.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/field/Square.hpp"
#include "board/generator/EntityGenerator.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/match/CombineManager.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace MatchCore;

namespace {

using TestSupport::AsciiBoard;
using TestSupport::Draw;

// Repeats one cell with single spaces between, and gives each row the same text: 3 columns, 2 rows
// and "." make ". . ." twice.
std::vector<std::string> Rows(int cols, int rows, const std::string& cell)
{
    std::string line;
    for (int col = 0; col < cols; ++col)
        line += (col ? " " : "") + cell;
    return std::vector<std::string>(static_cast<std::size_t>(rows), line);
}

// Nine by nine, generators along the top row, filled from the five colours.
Data::FieldData NineByNine()
{
    std::vector<std::string> rows = Rows(9, 9, ".");
    // Index 0 is the top of the drawing, so the generators stand on row 8.
    rows[0] = Rows(9, 1, ".^")[0];
    return AsciiBoard(rows, FillType::FillEmpty);
}

// Ignores where a piece stands, so two equal counts mean the same pieces in any arrangement. A
// drawing from Draw has no spaces between its cells, and text compared with it must have none
// either.
std::map<char, int> Census(const std::vector<std::string>& drawing)
{
    std::map<char, int> count;
    for (const std::string& row : drawing)
        for (char c : row)
            ++count[c];
    return count;
}

std::vector<std::shared_ptr<Combine>> Matches(Field& field)
{
    return CombineManager::Instance().GetCombines(field);
}

class FieldTest : public BoardTest::FieldFixture { };

TEST_F(FieldTest, GeneratorsOnTheTopRowGiveOneChainPerColumn)
{
    Field& field = Build(NineByNine());
    ASSERT_EQ(field.GeneratorList().size(), 9u);
    ASSERT_EQ(field.SquareSequence().size(), 9u);
    for (int col = 0; col < 9; ++col) {
        // Chains are expected in the order of their generators, which here is also the order of
        // the columns.
        const std::vector<Square*>& chain = field.SquareSequence()[static_cast<std::size_t>(col)];
        ASSERT_EQ(chain.size(), 9u);
        EXPECT_EQ(chain.front(), field.GetSquare(col, 0)); // most downstream first
        EXPECT_EQ(chain.back(), field.GeneratorList()[static_cast<std::size_t>(col)]);
        // Places are counted from the downstream end, so in a straight column filled from the top
        // the place equals the row.
        EXPECT_EQ(field.GetSquare(col, 4)->OrderInSequence(), 4);
    }
}

TEST_F(FieldTest, AFillOfNineByNineHasNoMatchAMoveAndRepeatsForItsSeed)
{
    Field& first = Build(NineByNine(), 1234);
    const std::vector<std::string> drawn = Draw(first);
    // Taken before the match and move checks, so it covers the build alone. It is later compared
    // with the second build's count without subtracting anything, which holds only because a build
    // starts the count again.
    const int draws = RandomSeed::CallTimes();
    EXPECT_TRUE(Matches(first).empty());
    // Having no match is not enough for a good fill: a board on which no swap works would leave
    // the player stuck.
    EXPECT_TRUE(AITool::Instance().CheckCombinesImmediately(first));
    EXPECT_EQ(Census(drawn).count('.'), 0u); // every square holds a piece

    Field& again = Build(NineByNine(), 1234);
    EXPECT_EQ(Draw(again), drawn);
    EXPECT_EQ(RandomSeed::CallTimes(), draws);

    Field& other = Build(NineByNine(), 4321);
    EXPECT_NE(Draw(other), drawn);
}

TEST_F(FieldTest, FillByGeneratorStopsAtTheFirstBlockedSquareOfAChain)
{
    // The block kind and its record have to be in place before Build turns the cell data into
    // entities.
    EntityKindRegistry::Instance().Register<BoardTest::TestBlock<BlockType::Stone>>("MatchCore.StoneBlock");
    WriteBlockRecord("Stone", static_cast<int>(BlockType::Stone), MatchGlobalData::INDEX_MIDDLE);
    Data::FieldData data = AsciiBoard(
        {
            ".^ .^",
            ".  .",
            ".  .",
        },
        FillType::FillByGenerator);
    // A stone in the middle of the right-hand chain.
    Data::EntityData& stone = TestSupport::Cell(data, 1, 1).EntityArr[2];
    stone.EntityType = static_cast<int>(EntityType::Block);
    stone.Type = static_cast<int>(BlockType::Stone);
    stone.Floor = 1;
    Field& field = Build(std::move(data));
    // The left chain has no block and fills down to its last square. In the right one only the
    // generator's square, above the stone, gets a piece.
    EXPECT_TRUE(field.GetSquare(0, 0)->HasFairy());
    EXPECT_TRUE(field.GetSquare(1, 2)->HasFairy());
    // Below the stone the chain has stopped; that square waits for the first refill.
    EXPECT_FALSE(field.GetSquare(1, 0)->HasFairy());
}

TEST_F(FieldTest, WithoutAFillTheBoardKeepsReadyMadeMatches)
{
    // The ready-made line of three stays, so the rule that a new board has no match does not reach
    // a board that is not filled.
    Field& field = Build(AsciiBoard({ "R R R" }, FillType::NoFill));
    EXPECT_EQ(Draw(field), std::vector<std::string> { "RRR" });
}

TEST_F(FieldTest, AFillThatCannotLoseItsMatchKeepsTheBestBoardAndSaysSo)
{
    // The level places a line of three that the fill may not touch.
    TestSupport::LogCapture log;
    Field& field = Build(AsciiBoard(
        {
            ". . .",
            "R R R",
        },
        FillType::FillEmpty));
    EXPECT_EQ(Draw(field)[1], "RRR");
    EXPECT_TRUE(log.Has(Engine::LogType::Warning,
        { "the first fill", std::to_string(Field::MAX_REGEN_ROUNDS) + " tries", "best board" }));
    // The best board found has no match beyond the fixed one.
    const std::vector<std::shared_ptr<Combine>> matches = Matches(field);
    // One match of exactly three pieces means the filled top row neither makes a line of its own
    // nor adds to the fixed one.
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0]->Fairies.size(), 3u);
}

TEST_F(FieldTest, AReshuffleOfABoardWithoutMovesGivesABoardWithAMove)
{
    // Placed by the level: no match, and no swap makes one.
    Field& field = Build(AsciiBoard(
        {
            "R B Y P",
            "G R B Y",
            "P G R B",
            "Y P G R",
        },
        FillType::NoFill));
    // Guards the test itself: if the drawing already had a move, the check after the reshuffle
    // would prove nothing.
    ASSERT_FALSE(AITool::Instance().CheckCombinesImmediately(field));
    const auto before = Census(Draw(field));

    field.RealignItems();
    EXPECT_TRUE(Matches(field).empty());
    EXPECT_TRUE(AITool::Instance().CheckCombinesImmediately(field));
    EXPECT_EQ(Census(Draw(field)), before); // pieces keep their kinds
    // The link has to hold in both directions after pieces change places. The drawing goes from
    // square to piece, so it would not show a piece that still points at its old square.
    for (Square* square : field.GetAllSquare(false))
        EXPECT_EQ(square->Fairy()->square(), square);
}

TEST_F(FieldTest, AReshuffleWithNoGoodBoardStopsAndKeepsTheBestOne)
{
    TestSupport::LogCapture log;
    // Two pieces can never make a line of three, so no arrangement is good and the search has to
    // end by its own limit.
    Field& field = Build(AsciiBoard({ "R B" }, FillType::NoFill));
    field.RealignItems();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "the reshuffle", "best board" }));
    EXPECT_EQ(Census(Draw(field)), Census({ "RB" }));
}

TEST_F(FieldTest, AReshuffleDrawsTheSameForTheSameSeed)
{
    const std::vector<std::string> board = { "R B Y P", "G R B Y", "P G R B", "Y P G R" };
    // Each board is reshuffled before the next one is built. A build in between would restart the
    // shared source, and the earlier board would then draw from the wrong seed.
    Field& first = Build(AsciiBoard(board, FillType::NoFill), 99);
    const std::vector<std::string> placed = Draw(first);
    first.RealignItems();
    Field& second = Build(AsciiBoard(board, FillType::NoFill), 99);
    second.RealignItems();
    Field& third = Build(AsciiBoard(board, FillType::NoFill), 5);
    third.RealignItems();
    // The first two boards are read after the third was built, so the fixture has to keep earlier
    // fields alive.
    EXPECT_NE(Draw(first), placed);
    EXPECT_EQ(Draw(first), Draw(second));
    EXPECT_NE(Draw(third), Draw(first)); // the draws come from the level's seeded source
}

TEST_F(FieldTest, TeleportsPairTheirEndsAndCarryTheFallChain)
{
    // Column 0 falls into an entrance at (0, 1), which leads to the exit at (2, 2).
    Data::FieldData data = AsciiBoard(
        {
            ".^ # .",
            ".  # .",
            ".  # .",
        },
        FillType::NoFill);
    // The link is written on both cells, each naming the other's position. The checks below follow
    // it from either end.
    TestSupport::Cell(data, 0, 1).IsTeleportEnter = true;
    TestSupport::Cell(data, 0, 1).TeleportExitPos = { 2, 2 };
    TestSupport::Cell(data, 2, 2).IsTeleportExit = true;
    TestSupport::Cell(data, 2, 2).TeleportEnterPos = { 0, 1 };
    WriteBoardTemplate("MatchCorePrefabs/Square/TeleportEnter");
    WriteBoardTemplate("MatchCorePrefabs/Square/TeleportExit");
    Field& field = Build(std::move(data));
    Square& entrance = *field.GetSquare(0, 1);
    Square& exit = *field.GetSquare(2, 2);

    // The next square is the exit and not (0, 0) just below, which is why that square is cut off
    // from the column.
    EXPECT_EQ(entrance.GetNextSquare(), &exit);
    EXPECT_EQ(exit.GetPreviousSquare(), &entrance);
    EXPECT_EQ(entrance.TeleportExitID(), exit.ID());
    EXPECT_EQ(exit.TeleportEnterID(), entrance.ID());
    // An ID of 0 stands for no partner: the entrance leads out to an exit but is not itself fed by
    // one.
    EXPECT_EQ(entrance.TeleportEnterID(), 0);
    EXPECT_TRUE(exit.CheckTeleportPairByEnter(&entrance));
    EXPECT_FALSE(exit.CheckTeleportPairByEnter(field.GetSquare(2, 1)));
    // Both objects are asserted before use, because the type check below would otherwise go
    // through a null pointer.
    ASSERT_NE(entrance.TeleportEnterObject(), nullptr);
    ASSERT_NE(exit.TeleportExitObject(), nullptr);
    EXPECT_EQ(exit.TeleportExitObject()->TeleportType(), TeleportType::TeleportExit);

    // The generator's chain runs through the teleport: (0,2) (0,1) -> (2,2) (2,1) (2,0).
    const std::vector<Square*>& chain = field.SquareSequence().front();
    // Listed from the downstream end, so the fall order reads backwards: the generator's square
    // comes last and the exit stands directly before the entrance that feeds it.
    const std::vector<Square*> expected
        = { field.GetSquare(2, 0), field.GetSquare(2, 1), &exit, &entrance, field.GetSquare(0, 2) };
    EXPECT_EQ(chain, expected);
    // (0, 0) below the entrance starts a chain of its own.
    EXPECT_EQ(field.SquareSequence().size(), 2u);
    EXPECT_EQ(field.GetSquare(0, 0)->OrderInSequence(), 0);
}

TEST_F(FieldTest, RandomPiecesAreDistinctAndNeverMoreThanTheCandidates)
{
    Data::FieldData data = AsciiBoard({ "R B Y G" }, FillType::NoFill);
    // Shuts one of the four squares out of the choice for pre-items only; the plain random choice
    // still returns its piece.
    TestSupport::Cell(data, 3, 0).CantSetPreItem = true;
    Field& field = Build(std::move(data));
    const std::vector<std::shared_ptr<BaseFairy>> all = field.GetRandomFairys(10);
    ASSERT_EQ(all.size(), 4u);
    // Four results with each board piece found exactly once leave no room for a duplicate or a
    // stranger.
    for (const auto& fairy : field.GetAllFairy())
        EXPECT_EQ(std::count(all.begin(), all.end(), fairy), 1);
    EXPECT_EQ(field.GetRandomFairysByPreItem(10).size(), 3u);
    EXPECT_TRUE(field.GetRandomFairys(0).empty());
}

TEST_F(FieldTest, CountersAndPresetSpawns)
{
    Data::FieldData data = AsciiBoard({ ". .^", ". ." }, FillType::NoFill);
    Data::EntityData preset;
    preset.EntityType = static_cast<int>(EntityType::Fairy);
    preset.Type = static_cast<int>(FairyType::Purple);
    // The preset names column 1, the column of the only generator.
    preset.OriginalPosX = 1;
    data.PreEntities.push_back(preset);
    data.PreEntities.push_back(Data::EntityData {}); // no entity: skipped
    Field& field = Build(std::move(data));

    // Taking from a count that was never added to leaves it at 0. Were it to drop to -1, the two
    // additions and one removal below would end at 0 instead of 1.
    field.SubEntityCount(EntityType::Block, 3); // never added
    EXPECT_EQ(field.GetEntityCount(EntityType::Block, 3), 0);
    field.AddEntityCount(EntityType::Block, 3);
    field.AddEntityCount(EntityType::Block, 3);
    field.SubEntityCount(EntityType::Block, 3);
    EXPECT_EQ(field.GetEntityCount(EntityType::Block, 3), 1);

    Square& generator = *field.GetSquare(1, 1);
    EXPECT_FALSE(field.IsMotionless()); // an empty generator is due a spawn
    const std::shared_ptr<CoreEntity> spawned = generator.GenFairyByLocal();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(generator.Fairy()->FairyType(), FairyType::Purple);
    EXPECT_EQ(field.GetSpwanCount(EntityType::Fairy, static_cast<int>(FairyType::Purple)),
        0); // presets do not count
    // The other three squares are still empty, so empty squares alone do not count as motion; the
    // generator's due spawn did.
    EXPECT_TRUE(field.IsMotionless());
}

TEST_F(FieldTest, ClearingTheBoardReleasesEveryPiece)
{
    Field& field = Build(NineByNine());
    // One listener for each of the 9 * 9 pieces. The list is shared through BoardContext, so the
    // exact count also shows that nothing was left over from an earlier board.
    EXPECT_EQ(BoardContext::Instance().FieldListeners().size(), 81u);
    field.ClearField();
    EXPECT_TRUE(BoardContext::Instance().FieldListeners().empty());
    // The Field object outlives its contents: after clearing, lookups answer null.
    EXPECT_EQ(field.GetSquare(0, 0), nullptr);
    EXPECT_EQ(field.GlobalGenerator(), nullptr);
}

} // namespace

TEST_F(FieldTest, TheMoveTestFindsASwapThatLeavesAMatch)
{
    // In "R B Y R" there are only two pieces of the same kind, so no swap can line up three. The
    // hole case has the same three R as the empty-square case and differs only in what lies
    // between them.
    const struct {
        std::vector<std::string> rows;
        bool hasMove;
    } cases[] = {
        { { "R B R R" }, true }, // swapping the first two makes a line of three
        { { "R . R R" }, true }, // a piece may move into an empty square
        { { "R # R R" }, false }, // not through a hole
        { { "R B Y R" }, false },
        { { "B R", "R B", "R B" }, true }, // the top pair swapped makes a column of three
    };
    for (const auto& c : cases) {
        Field& field = Build(AsciiBoard(c.rows, FillType::NoFill));
        // The move test tries swaps on the real board, so its state is recorded to show that
        // nothing is left changed.
        const std::vector<std::string> before = Draw(field);
        EXPECT_EQ(AITool::Instance().CheckCombinesImmediately(field), c.hasMove) << c.rows[0];
        EXPECT_EQ(Draw(field), before); // the trial swaps are put back
        // A swap undone only on the squares would give the same drawing, so each piece's own link
        // is checked too. Empty squares, as in the second case, have no piece to ask.
        for (Square* square : field.GetAllSquare(false)) {
            if (square->HasFairy()) {
                EXPECT_EQ(square->Fairy()->square(), square);
            }
        }
    }
}
