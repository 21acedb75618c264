/*
 * Runs small drawn boards through PropCombineChecker and checks which power-up a group of pieces
 * earns, where it goes, which pieces the group keeps and how many random draws that took. Each
 * group is turned into a Combine, the checker is initialised with that group's counts and origin,
 * and SetPropInfoFromComb then writes its answer back into the same Combine. The shape table
 * covers one group per board. The plain cases after it cover the seeded draw and the reuse of one
 * checker for several groups.
 */
#include "pieces/combine/PropCombineChecker.hpp"
#include "board/combine/Combine.hpp"
#include "board/data/RandomSeed.hpp"

#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace MatchCore;

namespace {

using Cell = std::pair<int, int>; // (column, row)

// One shape: the red group of `rows` (other letters are not in the group), the player's square
// (none: (-1, -1)), and what the rule must give.
struct ShapeCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // Drawn top row first, while a Cell counts rows from the bottom: in a drawing of four rows,
    // the third line is row 1.
    std::vector<std::string> rows;
    Cell player;
    PropType kind;
    // Left empty for PropType::None, where the test compares the square with the player's instead.
    std::set<Cell> squares; // where the power-up may go: one square, or the few a draw picks from
    std::vector<std::string> removed; // the pieces the group keeps, drawn as 'x'
    // Counts calls to the shared random source. A draw made for a shape that then loses still
    // counts: the rocket joined to a block expects 1, although its own square is fixed.
    int draws;
};

class PropCombineCheckerTest : public PieceTest::PieceBoardFixture,
                               public ::testing::WithParamInterface<ShapeCase> {
protected:
    // The group of every red piece on the board, in board order, run through one checker.
    std::shared_ptr<Combine> Run(Cell player)
    {
        std::vector<std::shared_ptr<BaseFairy>> reds;
        for (Square* square : field().GetAllSquare(false))
            if (square->HasFairy() && square->Fairy()->FairyType() == FairyType::Red)
                reds.push_back(square->Fairy());
        std::shared_ptr<Combine> combine = Combine::ConvertToCombine(reds);
        // genPropSquare is both input and output: it carries the player's square in, or null for
        // none, and the checker replaces it when it finds a power-up. It must therefore be set
        // before SetPropInfoFromComb.
        combine->genPropSquare = player.first < 0 ? nullptr : At(player.first, player.second);
        checker.Init(combine->HCount, combine->VCount, combine->originPos);
        checker.SetPropInfoFromComb(*combine);
        return combine;
    }

    // Draws the pieces still in the group after the check, in the same layout as the case's rows,
    // so a mismatch prints as a readable board. Pieces the checker dropped from the group show as
    // '.', just like squares that were never in it.
    std::vector<std::string> Marked(const Combine& combine)
    {
        std::vector<std::string> rows(static_cast<std::size_t>(field().MaxRows()),
            std::string(static_cast<std::size_t>(field().MaxCols()), '.'));
        // Row 0 is the bottom row but the last string: with three rows, a piece in row 0 lands in
        // rows[2].
        for (const std::shared_ptr<BaseFairy>& fairy : combine.Fairies)
            rows[static_cast<std::size_t>(field().MaxRows() - 1 - fairy->square()->Row())]
                [static_cast<std::size_t>(fairy->square()->Col())]
                = 'x';
        return rows;
    }

    PropCombineChecker checker;
};

TEST_P(PropCombineCheckerTest, PicksThePowerUpItsSquareAndTheShapesPieces)
{
    const ShapeCase& shape = GetParam();
    Build(shape.rows);
    // Read after Build, so that draws made while the board is set up are not counted.
    const int drawsBefore = RandomSeed::CallTimes();
    const std::shared_ptr<Combine> combine = Run(shape.player);

    EXPECT_EQ(combine->genPropType, shape.kind);
    if (shape.kind == PropType::None) {
        const Square* player = shape.player.first < 0 ? nullptr : At(shape.player.first, shape.player.second);
        EXPECT_EQ(combine->genPropSquare, player); // left as it was
    } else {
        // Stops the test here, because the next check reads through the pointer.
        ASSERT_NE(combine->genPropSquare, nullptr);
        EXPECT_TRUE(shape.squares.count({ combine->genPropSquare->Col(), combine->genPropSquare->Row() }))
            << "at (" << combine->genPropSquare->Col() << ", " << combine->genPropSquare->Row() << ")";
    }
    EXPECT_EQ(Marked(*combine), shape.removed);
    EXPECT_EQ(RandomSeed::CallTimes() - drawsBefore, shape.draws);
}

// Run and the test look only at the column: a negative one means no player's square.
const Cell kNoPlayer { -1, -1 };

// Without a player's square, a straight line puts its power-up at index length / 2, counted from
// the left or from the top. Six in a row give index 3, so column 3; six in a column also give
// index 3 from the top, which is row 6 - 1 - 3 = 2. In the tie case the row and the column both
// hold four, and the row's rocket on (2, 0) is the one expected; the piece at (3, 1) is on neither
// line and is dropped.
INSTANTIATE_TEST_SUITE_P(Shapes, PropCombineCheckerTest,
    ::testing::Values(ShapeCase { "LineOfThree", { "RRRB" }, kNoPlayer, PropType::None, {}, { "xxx." }, 0 },
        ShapeCase { "ColumnOfThree", { "R", "R", "R" }, kNoPlayer, PropType::None, {}, { "x", "x", "x" }, 0 },
        ShapeCase { "LineOfFourMakesAColumnRocketOnTheThirdFromTheLeft", { "RRRR" }, kNoPlayer,
            PropType::VerStrip, { { 2, 0 } }, { "xxxx" }, 0 },
        ShapeCase { "ColumnOfFourMakesARowRocketOnTheThirdFromTheTop", { "R", "R", "R", "R" }, kNoPlayer,
            PropType::HorStrip, { { 0, 1 } }, { "x", "x", "x", "x" }, 0 },
        ShapeCase { "LineOfFiveMakesARainbowInTheMiddle", { "RRRRR" }, kNoPlayer, PropType::Rainbow,
            { { 2, 0 } }, { "xxxxx" }, 0 },
        ShapeCase { "LineOfSixTakesTheRightMiddle", { "RRRRRR" }, kNoPlayer, PropType::Rainbow, { { 3, 0 } },
            { "xxxxxx" }, 0 },
        ShapeCase { "ColumnOfSixTakesTheLowerMiddle", { "R", "R", "R", "R", "R", "R" }, kNoPlayer,
            PropType::Rainbow, { { 0, 2 } }, { "x", "x", "x", "x", "x", "x" }, 0 },
        ShapeCase { "LMakesABombOnItsCorner", { "R..", "R..", "RRR" }, kNoPlayer, PropType::Bomb,
            { { 0, 0 } }, { "x..", "x..", "xxx" }, 0 },
        ShapeCase { "TMakesABombWhereTheLinesMeet", { "RRR", ".R.", ".R." }, kNoPlayer, PropType::Bomb,
            { { 1, 2 } }, { "xxx", ".x.", ".x." }, 0 },
        ShapeCase { "PlusWithArmsOfOneIsTwoLinesOfThree", { ".R.", "RRR", ".R." }, kNoPlayer, PropType::None,
            {}, { ".x.", "xxx", ".x." }, 0 },
        ShapeCase { "BlockOfFourMakesAnAirplaneOnADrawnPieceNeverTheLowerLeft", { "RR", "RR" }, kNoPlayer,
            PropType::AirPlane, { { 0, 1 }, { 1, 0 }, { 1, 1 } }, { "xx", "xx" }, 1 },
        ShapeCase { "RocketBeatsTheAirplaneOfAJoinedBlock", { "RR..", "RRRR" }, kNoPlayer, PropType::VerStrip,
            { { 2, 0 } }, { "xx..", "xxxx" }, 1 },
        ShapeCase { "RainbowBeatsAnLJoinedToALineOfFive", { "R....", "R....", "RRRRR" }, kNoPlayer,
            PropType::Rainbow, { { 2, 0 } }, { "x....", "x....", "xxxxx" }, 0 },
        ShapeCase { "PlayersPieceInTheShapeTakesThePowerUp", { "RRRR" }, { 0, 0 }, PropType::VerStrip,
            { { 0, 0 } }, { "xxxx" }, 0 },
        ShapeCase { "PlayersSquareOutsideTheShapeIsIgnored", { "RRRR.", "....R" }, { 4, 0 },
            PropType::VerStrip, { { 2, 1 } }, { "xxxx.", "....." }, 0 },
        ShapeCase {
            "OffsetPairsFormNoShape", { "RR.", ".RR" }, kNoPlayer, PropType::None, {}, { "...", "..." }, 0 },
        ShapeCase {
            "APieceOnNoLineStays", { "RRR", "R.." }, kNoPlayer, PropType::None, {}, { "xxx", "..." }, 0 },
        ShapeCase { "FirstRocketInScanOrderWinsATie", { "....R", "....R", "....R", "...RR", "RRRR." },
            kNoPlayer, PropType::VerStrip, { { 2, 0 } }, { "....x", "....x", "....x", "....x", "xxxx." },
            0 }),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// These cases take no parameter and make their own checker, so they use the plain board fixture.
class PropCombineCheckerDrawTest : public PieceTest::PieceBoardFixture { };

TEST_F(PropCombineCheckerDrawTest, TheBlocksSquareIsTheSeededDrawOverItsList)
{
    // The first cell scanned lists up (0, 1), right (1, 0), the diagonal (1, 1), then itself.
    const std::vector<Cell> listed { { 0, 1 }, { 1, 0 }, { 1, 1 } };
    for (int seed : { 1, 7, 99, 12345 }) {
        Build({ "RR", "RR" });
        // The seed is set twice: once to learn what the first draw gives, then again so that the
        // checker's own draw starts from the same state. Any other draw between the second Init
        // and the check would shift the result.
        RandomSeed::Init(seed);
        // The bounds match the three listed squares; the result is used as an index into them, so
        // it has to be 0, 1 or 2.
        const int expected = RandomSeed::Range(0, 3);
        RandomSeed::Init(seed);
        PropCombineChecker checker;
        std::vector<std::shared_ptr<BaseFairy>> block;
        for (Square* square : field().GetAllSquare(false))
            block.push_back(square->Fairy());
        const std::shared_ptr<Combine> combine = Combine::ConvertToCombine(block);
        checker.Init(combine->HCount, combine->VCount, combine->originPos);
        checker.SetPropInfoFromComb(*combine);
        ASSERT_NE(combine->genPropSquare, nullptr);
        EXPECT_EQ((Cell { combine->genPropSquare->Col(), combine->genPropSquare->Row() }),
            listed[static_cast<std::size_t>(expected)])
            << "seed " << seed;
        // Empties the board before the next seed builds it again.
        field().ClearField();
    }
}

TEST_F(PropCombineCheckerDrawTest, OneCheckerServesGroupsOneAfterAnother)
{
    // The reds form a line of four in the top row; the blues form a line of three with one piece
    // apart, behind a gap in column 3.
    Build({ "RRRR.", ".....", "BBB.B" });
    PropCombineChecker checker;
    const auto runOn = [&](FairyType colour) {
        std::vector<std::shared_ptr<BaseFairy>> group;
        for (Square* square : field().GetAllSquare(false))
            if (square->HasFairy() && square->Fairy()->FairyType() == colour)
                group.push_back(square->Fairy());
        std::shared_ptr<Combine> combine = Combine::ConvertToCombine(group);
        // Init runs again for each group, with that group's own counts, before the shared checker
        // looks at it.
        checker.Init(combine->HCount, combine->VCount, combine->originPos);
        checker.SetPropInfoFromComb(*combine);
        return combine;
    };
    // The larger group goes first, so anything the checker kept from it would show in the blue
    // result, as a rocket or as extra pieces.
    EXPECT_EQ(runOn(FairyType::Red)->genPropType, PropType::VerStrip);
    const std::shared_ptr<Combine> blues = runOn(FairyType::Blue);
    EXPECT_EQ(blues->genPropType, PropType::None);
    EXPECT_EQ(blues->Fairies.size(), 3u); // the lone piece at the right end stays
    // Had the four reds been left in the checker, this would be 7.
    EXPECT_EQ(checker.FoundFairies().size(), 3u);
}

} // namespace
