/*
 * Runs the fall of pieces one fixed step at a time and checks straight falls, slides past
 * blockers, spawning, teleports and walls. Boards are drawn as text and built without a first
 * fill, then Step raises the board's fixed update event, and Settle repeats it until nothing is on
 * the way. Some tests look at path marks and states right after a single step, others compare the
 * drawing of the board at rest. The last one records two runs with one seed and compares them step
 * by step.
 */
#include "board/motion/FallSearch.hpp"
#include "board/motion/Moveable.hpp"

#include "board/data/CrossRopeEntityData.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BasePart.hpp"
#include "engine/scene/Transform.hpp"

#include "support/FieldTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace MatchCore;

namespace {

using Rock = BoardTest::TestBlock<BlockType::Stone>; // a middle-layer blocker nothing passes
using Plank = BoardTest::TestWall<PartType::CrossPlank>;
using Rope = BoardTest::TestWall<PartType::CrossRope, BoardTest::kLetsAcross>;

class FallTest : public BoardTest::FieldFixture {
protected:
    FallTest()
    {
        EntityKindRegistry& registry = EntityKindRegistry::Instance();
        registry.Register<Rock>("MatchCore.StoneBlock");
        UseWalls<Plank, Rope>();
        // The rock lies on the middle layer, the one the pieces use, so it takes the place of a
        // piece in its square.
        WriteBlockRecord("Stone", static_cast<int>(BlockType::Stone), MatchGlobalData::INDEX_MIDDLE,
            { { "IsFairyVisible", true } });
        // Pieces don't fall in states such as PrePlay or Pause, so without this the boards would
        // stand still.
        BoardContext::Instance().SetGameState(GameState::Playing);
    }

    // A board record without a first fill, drawn top row first; 'X' is a rock.
    static Data::FieldData Still(std::vector<std::string> rows)
    {
        std::vector<std::pair<int, int>> rocks;
        for (std::size_t line = 0; line < rows.size(); ++line) {
            std::string& text = rows[line];
            // `at` runs over characters and `col` over cells. In ".^ X" the X is the fourth
            // character but belongs to column 1.
            for (std::size_t at = 0, col = 0; at < text.size(); ++at) {
                if (text[at] == ' ')
                    continue;
                if (text[at] == 'X') {
                    rocks.emplace_back(static_cast<int>(col), static_cast<int>(rows.size() - 1 - line));
                    // The rock is noted above and the cell handed on as an empty one; the blocker
                    // goes into the record once the board data exists.
                    text[at] = '.';
                }
                // Skips what follows the first character of a cell, such as the '^' of a
                // generator, so it isn't counted as a column.
                while (at + 1 < text.size() && text[at + 1] != ' ')
                    ++at;
                ++col;
            }
        }
        Data::FieldData data = TestSupport::AsciiBoard(rows, FillType::NoFill);
        for (const auto& [col, row] : rocks) {
            Data::EntityData& middle = TestSupport::Cell(data, col, row).EntityArr[2];
            middle.EntityType = static_cast<int>(EntityType::Block);
            middle.Type = static_cast<int>(BlockType::Stone);
            middle.Floor = 1;
        }
        return data;
    }

    Field& BuildStill(std::vector<std::string> rows, int seed = 7)
    {
        return Build(Still(std::move(rows)), seed);
    }

    // The board as rows, top row first, rocks drawn as 'X'.
    static std::vector<std::string> Draw(const Field& field)
    {
        // Starts from the common drawing and overwrites the cells whose middle layer holds a
        // block. These rows have no spaces, so the column is the index, and the row is turned over
        // because the top row comes first.
        std::vector<std::string> rows = TestSupport::Draw(field);
        for (int row = 0; row < field.MaxRows(); ++row)
            for (int col = 0; col < field.MaxCols(); ++col)
                if (const std::shared_ptr<CoreEntity> middle = field.GetSquare(col, row)->MiddleEntity();
                    middle && middle->EntityType() == EntityType::Block)
                    rows[static_cast<std::size_t>(field.MaxRows() - 1 - row)][static_cast<std::size_t>(col)]
                        = 'X';
        return rows;
    }

    static void Step(int count = 1)
    {
        // Raises the event directly, so one call is exactly one step, whatever the frame time.
        for (int i = 0; i < count; ++i)
            BoardContext::Instance().onFixedUpdateEvent.Invoke();
    }

    static bool Moving(const Field& field)
    {
        // Three signs count as movement: a square on some path, a square marked for a slide, and a
        // piece whose view is still travelling. The last is needed because a piece can already
        // belong to its new square while it is still on its way there.
        for (const Square* square : field.GetAllSquare(false)) {
            if (square->IsPathed() || square->HasNearEntity())
                return true;
            const std::shared_ptr<CoreEntity> middle = square->MiddleEntity();
            if (middle && middle->moveable() && middle->moveable()->IsViewFalling())
                return true;
        }
        return false;
    }

    // Steps until nothing moves; the number of steps taken.
    static int Settle(const Field& field, int bound = 2000)
    {
        int steps = 0;
        // Steps before it looks. On a fresh board nothing is pathed yet, so testing first would
        // report it at rest at once.
        do {
            Step();
            ++steps;
        } while (Moving(field) && steps < bound);
        // The bound turns a cascade that never ends into a failed check instead of a test that
        // hangs.
        EXPECT_LT(steps, bound) << "the board never came to rest";
        return steps;
    }

    static Engine::Vector3 PositionOf(const CoreEntity& entity) { return entity.transform()->position(); }
};

TEST_F(FallTest, PiecesFallStraightDownTheirColumnAndLandOnTheirSquares)
{
    Field& field = BuildStill({ "R G", ". B", ". ." });
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 2)->Fairy();

    Step();
    // The square below pulls at once; the piece is still on its own square, falling.
    EXPECT_EQ(red->CurState(), EntityState::Falling);
    EXPECT_EQ(red->moveable()->TargetSquare(), field.GetSquare(0, 1));
    EXPECT_TRUE(field.GetSquare(0, 1)->IsPathed());
    EXPECT_EQ(field.GetSquare(0, 2)->Fairy(), red);

    Settle(field);
    EXPECT_EQ(TestSupport::Draw(field), (std::vector<std::string> { "..", ".G", "RB" }));
    // Once at rest each piece must agree with its square in every respect: idle, linked to it, no
    // longer moving, and exactly on its position rather than close to it.
    for (const Square* square : field.GetAllSquare(false)) {
        if (const std::shared_ptr<BaseFairy> piece = square->Fairy()) {
            EXPECT_EQ(piece->CurState(), EntityState::Idle);
            EXPECT_EQ(piece->square(), square);
            EXPECT_EQ(PositionOf(*piece), square->GetPosition());
            EXPECT_EQ(piece->moveable()->MoveState(), Moveable::MoveStates::Static);
        }
    }
}

TEST_F(FallTest, BelowABlockerTheUpperLeftGivesFirstAndTheUpperRightOnlyWhenItCannot)
{
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> after;
    };
    // In each case the bottom middle square lies under a rock or beside a hole and can be filled
    // only from above on a slant. In the first, red rests on blue and gives way. In the second the
    // left is a hole, so green slides. In the third red can fall straight to the floor, which
    // leaves only green for the middle.
    for (const Case& c : {
             Case { { "R X G", "B . P" }, { ".XG", "BRP" } /* the left one first; the right one stays */ },
             Case { { "# X G", "B . P" }, { "#X.", "BGP" } },
             // The left one falls straight, and only then the right one slides.
             Case { { "R X G", ". . P" }, { ".X.", "RGP" } },
         }) {
        Field& field = BuildStill(c.rows);
        Settle(field);
        EXPECT_EQ(Draw(field), c.after) << c.rows[0] << " / " << c.rows[1];
        // The mark for a slide has to be gone afterwards, or the square would look taken and the
        // board would never count as resting.
        for (const Square* square : field.GetAllSquare(false))
            EXPECT_FALSE(square->HasNearEntity());
    }
}

TEST_F(FallTest, ADiagonalPullMarksTheSquareAndSlidesThePieceIntoIt)
{
    // Red stands on blue and can't fall straight, and the rock closes the square from above, so
    // the slant from (0, 1) to (1, 0) is the only move.
    Field& field = BuildStill({ "R X", "B ." });
    Square& target = *field.GetSquare(1, 0);
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 1)->Fairy();
    std::vector<Vector2Int> slides;
    // Records each change of sideways direction. One step must give exactly one entry, (1, 0),
    // which is a move to the right.
    red->moveable()->onHorizontalVelocityChanged = [&](Vector2Int direction) { slides.push_back(direction); };

    Step();
    EXPECT_TRUE(target.HasNearEntity());
    EXPECT_EQ(red->moveable()->TargetSquare(), &target);
    EXPECT_TRUE(red->moveable()->IsFallAndSidling());
    EXPECT_EQ(slides, (std::vector<Vector2Int> { { 1, 0 } }));

    Settle(field);
    EXPECT_FALSE(target.HasNearEntity());
    EXPECT_EQ(target.Fairy(), red);
    EXPECT_EQ(PositionOf(*red), target.GetPosition());
}

TEST_F(FallTest, PiecesSlideRoundAHoleAndTheCascadeEnds)
{
    // Green stands right above the hole and can't fall straight, so it has to go round it.
    Field& field = BuildStill({ "R G B", ". # .", ". . ." });
    const int steps = Settle(field);
    // Every piece ended on the floor or on another piece; nothing is left in the air.
    const std::vector<std::string> board = TestSupport::Draw(field);
    EXPECT_EQ(board[1][1], '#');
    int pieces = 0;
    for (const Square* square : field.GetAllSquare(false)) {
        if (!square->HasFairy())
            continue;
        ++pieces;
        const Square* below = square->GetNextSquare();
        // A piece is supported when there is no next square, when that square is a hole, or when
        // it holds a piece itself.
        EXPECT_TRUE(!below || below->IsNull() || below->HasFairy()) << square->Col() << "," << square->Row();
    }
    EXPECT_EQ(pieces, 3);
    // Once at rest, further steps change nothing.
    Step(50);
    EXPECT_EQ(TestSupport::Draw(field), board);
    EXPECT_FALSE(Moving(field));
    // More than one step shows that pieces really moved and the checks didn't pass on a board that
    // stood still.
    EXPECT_GT(steps, 1);
}

TEST_F(FallTest, GeneratorsSpawnOnePieceAStepAtMostOneSquareUpstream)
{
    Field& field = BuildStill({ ".^", ".", "." });
    Square& generator = *field.GetSquare(0, 2);

    Step();
    const std::shared_ptr<CoreEntity> first = generator.MiddleEntity();
    ASSERT_NE(first, nullptr);
    const Engine::Vector3 at = generator.GetPosition();
    EXPECT_EQ(first->moveable()->MoveState(), Moveable::MoveStates::MoveIn);
    // A new piece aims first at the generator that made it and moves in from outside; only then
    // can it fall on.
    EXPECT_EQ(first->moveable()->TargetSquare(), &generator);
    EXPECT_EQ(first->CurState(), EntityState::Falling);
    // One square upstream; a handler that joins during a step first runs in the next one.
    EXPECT_EQ(PositionOf(*first), (Engine::Vector3 { at.x, at.y + 1.f, 0.f }));

    // While the generator holds it, nothing else spawns.
    Step();
    // The same piece a step later, and lower than before: it has moved and no second one has taken
    // its place.
    EXPECT_EQ(generator.MiddleEntity(), first);
    EXPECT_LT(PositionOf(*first).y, at.y + 1.f);

    Settle(field);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(field.GetSquare(0, row)->HasFairy()) << row;
    // The first piece spawned ends lowest, since the later ones come to rest on top of it.
    EXPECT_EQ(field.GetSquare(0, 0)->Fairy(), first);
}

TEST_F(FallTest, ATeleportExitTakesTheEntranceEntityOnlyOnceItRests)
{
    Data::FieldData data = TestSupport::AsciiBoard({ "R .", ". ." }, FillType::NoFill);
    // Entrance and exit name each other's positions, so both records have to be set. Red starts
    // above the entrance at (0, 0) and should come out at (1, 1), at the top of the next column.
    Data::SquareData& entrance = TestSupport::Cell(data, 0, 0);
    entrance.IsTeleportEnter = true;
    entrance.TeleportExitPos = { 1, 1 };
    Data::SquareData& exit = TestSupport::Cell(data, 1, 1);
    exit.IsTeleportExit = true;
    exit.TeleportEnterPos = { 0, 0 };
    // The templates for both ends and their effects have to exist before the board is built.
    WriteBoardTemplate("MatchCorePrefabs/Square/TeleportEnter");
    WriteBoardTemplate("MatchCorePrefabs/Square/TeleportExit");
    WriteBoardTemplate("MatchCoreEffects/equipment_TeleportEnter_effect");
    WriteBoardTemplate("MatchCoreEffects/equipment_TeleportExit_effect");
    Field& field = Build(std::move(data));
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 1)->Fairy();
    Square& in = *field.GetSquare(0, 0);
    Square& out = *field.GetSquare(1, 1);

    // The entrance pulls it straight; the exit waits while it moves.
    int steps = 0;
    // Being on the entrance square isn't enough, because the piece belongs to it before its
    // movement ends. The loop goes on until it is static, checks each time that the exit hasn't
    // taken it, and gives up after 500 steps.
    while (in.MiddleEntity() != red || red->moveable()->MoveState() != Moveable::MoveStates::Static) {
        ASSERT_NE(out.MiddleEntity(), red) << "taken while still falling, step " << steps;
        Step();
        ASSERT_LT(++steps, 500);
    }
    // Once the piece rests, a single step is enough for the exit to take it.
    Step();
    EXPECT_EQ(out.MiddleEntity(), red);
    EXPECT_FALSE(in.HasMiddleEntity());
    const Engine::Vector3 position = PositionOf(*red);
    EXPECT_FLOAT_EQ(position.x, out.GetPosition().x);
    EXPECT_GT(position.y, out.GetPosition().y + 0.5f); // from one square upstream of the exit

    Settle(field);
    // After the exit the normal fall goes on, one square down to the floor.
    EXPECT_EQ(field.GetSquare(1, 0)->Fairy(), red);
}

TEST_F(FallTest, WallsStopStraightFallsButADiagonalPassesOneCrossableWall)
{
    struct Case {
        std::vector<std::string> rows;
        PartType wall; // below (0, 1)
        std::vector<std::string> after;
    };
    // The wall lies between red at (0, 1) and the floor below, so red can leave only towards (1,
    // 0). In the first case a rock fills that square, in the last a hole at (1, 1) closes the way
    // round the plank, and in both red stays where it is.
    for (const Case& c : {
             // Even a wall that can be crossed stops the straight move; the rock stops the slide.
             Case { { "R .", ". X" }, PartType::CrossRope, { "R.", ".X" } },
             Case { { "R .", ". ." }, PartType::CrossRope, { "..", ".R" } },
             Case {
                 { "R .", ". ." }, PartType::CrossPlank, { "..", ".R" } /* the way round (1, 1) is open */ },
             Case { { "R #", ". ." }, PartType::CrossPlank, { "R#", ".." } /* both ways round are closed */ },
         }) {
        // Still is used because it understands the rock in the first case. The wall is added to
        // the data before the build.
        Data::FieldData data = Still(c.rows);
        TestSupport::AddWall(data, 0, 1, c.wall, RelativeLocation::Down);
        Field& field = Build(std::move(data));
        Settle(field);
        EXPECT_EQ(Draw(field), c.after)
            << c.rows[0] << " / " << c.rows[1] << " wall " << static_cast<int>(c.wall);
    }
}

TEST_F(FallTest, APathTurnsOntoTheOtherAxisOrNotAtAll)
{
    Data::FieldData data = TestSupport::AsciiBoard({ "R . .", ". . .", ". . ." }, FillType::NoFill);
    // Gives (2, 1) a sideways direction, so a path can turn there, while the squares of column 0
    // stay on the vertical axis.
    TestSupport::Cell(data, 2, 1).Direction = { 1, 0 };
    Field& field = Build(std::move(data));
    BoardContext::Instance().SetGameState(GameState::Pause); // no search meddles
    Moveable& move = *field.GetSquare(0, 2)->Fairy()->moveable();

    EXPECT_TRUE(move.AddTargetSquareToPath(field.GetSquare(0, 1), false));
    EXPECT_FALSE(move.AddTargetSquareToPath(field.GetSquare(0, 1), false)); // already queued
    // (0, 0) lies further down the same column. A path takes up only a square that changes the
    // axis, so this is refused and leaves the path as it was.
    EXPECT_FALSE(move.AddTargetSquareToPath(field.GetSquare(0, 0), false)); // the same axis
    EXPECT_TRUE(move.AddTargetSquareToPath(field.GetSquare(2, 1), false)); // turns right
    // Both accepted squares appear in order and the refused ones left no trace.
    EXPECT_EQ(move.GetPathIdString(),
        std::to_string(field.GetSquare(0, 1)->ID()) + "--->" + std::to_string(field.GetSquare(2, 1)->ID()));
    EXPECT_EQ(field.GetSquare(0, 1)->Fall().moveablesCount(), 1);

    // Breaking the path must free each square on it, including (2, 1), which the piece never came
    // near. A square left marked would keep others out.
    move.BreakPath();
    EXPECT_FALSE(move.IsViewFalling());
    EXPECT_EQ(move.TargetSquare(), nullptr);
    EXPECT_FALSE(field.GetSquare(0, 1)->IsPathed());
    EXPECT_FALSE(field.GetSquare(2, 1)->IsPathed());
}

TEST_F(FallTest, NothingFallsOutsideTheStatesThatAllowIt)
{
    Field& field = BuildStill({ "R", "." });
    // One board serves all the states. As red hasn't moved in any of these, the movement under
    // PreLose below comes from the state alone.
    for (const GameState state : { GameState::PrePlay, GameState::Pause, GameState::Win, GameState::Lose }) {
        BoardContext::Instance().SetGameState(state);
        Step(5);
        EXPECT_FALSE(Moving(field));
    }
    BoardContext::Instance().SetGameState(GameState::PreLose);
    Step();
    EXPECT_TRUE(Moving(field));
}

TEST_F(FallTest, LandingWhileDestroyingKeepsTheState)
{
    Field& field = BuildStill({ "R", "." });
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 1)->Fairy();
    Step();
    ASSERT_EQ(red->CurState(), EntityState::Falling);
    // Changed in mid-fall. Landing normally sets a piece to Idle, which would undo a destruction
    // that has already begun, so the landing has to leave this state alone.
    red->ChangeState(EntityState::Destroying);
    Settle(field);
    EXPECT_EQ(field.GetSquare(0, 0)->Fairy(), red);
    EXPECT_EQ(red->CurState(), EntityState::Destroying);
}

TEST_F(FallTest, AReleasedFallingPieceFreesTheSquaresOfItsPath)
{
    Field& field = BuildStill({ "R", ".", "." });
    const std::shared_ptr<BaseFairy> red = field.GetSquare(0, 2)->Fairy();
    Step();
    ASSERT_TRUE(field.GetSquare(0, 1)->IsPathed());
    // Takes the piece off its square while it is on its way to (0, 1). The pointer held here keeps
    // the object alive, so the test can see that it has lost its moveable and that the path mark
    // is gone.
    field.GetSquare(0, 2)->ClearEntity(MatchGlobalData::INDEX_MIDDLE);
    EXPECT_EQ(red->moveable(), nullptr);
    EXPECT_FALSE(field.GetSquare(0, 1)->IsPathed());
    // With the mark left behind, the board would still count as moving after these steps.
    Step(20);
    EXPECT_FALSE(Moving(field));
}

TEST_F(FallTest, TheSameSeedGivesTheSameBoardStepByStep)
{
    const auto run = [this](int seed) {
        // Four generators, a hole and two pieces to start with, so that spawns, straight falls and
        // slides all take part in the recording.
        Field& field = BuildStill({ ".^ .^ .^ .^", ". . . .", "R . . B", ". # . .", ". . . ." }, seed);
        std::vector<std::string> trace;
        for (int step = 0; step < 300; ++step) {
            Step();
            std::string line;
            for (const Square* square : field.GetAllSquare(false)) {
                const std::shared_ptr<BaseFairy> piece = square->Fairy();
                if (!piece)
                    continue;
                // Relative to the board, which the second run builds 20 units further right.
                const Engine::Vector3 at = PositionOf(*piece) - field.GetSquare(0, 0)->GetPosition();
                char text[48];
                // Writes kind, state and position to four decimals, so a difference in any of them
                // shows up, not just a different final board.
                std::snprintf(text, sizeof text, "%c%d:%.4f,%.4f ", TestSupport::LetterOf(piece->FairyType()),
                    static_cast<int>(piece->CurState()), at.x, at.y);
                line += text;
            }
            trace.push_back(line);
        }
        // The 300 steps have to cover the whole cascade, or the recordings would leave out its
        // end.
        EXPECT_FALSE(Moving(field));
        // Clears the board and the level so that the second run starts afresh, then sets the state
        // again, because pieces fall only in a state that allows it.
        field.ClearField();
        BoardContext::Instance().ClearLevel();
        BoardContext::Instance().SetGameState(GameState::Playing);
        return trace;
    };
    const std::vector<std::string> first = run(11);
    const std::vector<std::string> second = run(11);
    // The lengths are compared first because the loop indexes both recordings. It stops at the
    // first step that differs and names it, which is where the two runs part.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t step = 0; step < first.size(); ++step)
        ASSERT_EQ(first[step], second[step]) << "step " << step;
}

} // namespace
