// The board's show sweeps, its outline pieces and its hide at the end of a level.
#include "board/show/FieldAnim.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/motion/Moveable.hpp"
#include "board/pool/CoreObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/tools/Tools.hpp"

#include "support/FieldTestSupport.hpp"
#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using MatchCore::FieldAnim;
using MatchCore::Square;

// Keeps the order of the list, so a comparison with the result also pins the order inside one
// diagonal. An empty list gives "", which is what a step past the last diagonal is expected to
// give.
std::string Positions(const std::vector<Square*>& squares)
{
    std::string text;
    for (const Square* square : squares)
        text += "(" + std::to_string(square->Col()) + "," + std::to_string(square->Row()) + ")";
    return text;
}

class FieldAnimTest : public BoardTest::FieldFixture { };

// The first string is the top row, so "#" lands on (1, 1). In sweep 1 a step takes the squares
// whose column plus row equals the step: step 1 gives (1,0) and (0,1), and step 2 would give (2,0)
// and (1,1), but the hole drops out.
TEST_F(FieldAnimTest, EachSweepWalksTheDiagonalsInItsOrderSkippingHoles)
{
    // 3 columns, 2 rows; (1, 1) is a hole.
    MatchCore::Field& field
        = Build(TestSupport::AsciiBoard({ ". # .", ". . ." }, MatchCore::FillType::NoFill));
    const std::vector<std::vector<std::string>> expected {
        { "(2,0)", "(1,0)(2,1)", "(0,0)", "(0,1)", "" }, // right-down to left-top
        { "(0,0)", "(1,0)(0,1)", "(2,0)", "(2,1)", "" }, // left-down to right-top
        { "(0,1)", "(0,0)", "(2,1)(1,0)", "(2,0)", "" }, // left-top to right-down
        { "(2,1)", "(2,0)", "(0,1)(1,0)", "(0,0)", "" }, // right-top to left-down
    };
    // Five steps are columns plus rows. A 3 by 2 board has only four diagonals, so the fifth step
    // has to come back empty rather than fail.
    for (std::size_t sweep = 0; sweep < expected.size(); ++sweep)
        for (int step = 0; step < 5; ++step)
            EXPECT_EQ(
                Positions(FieldAnim::fieldAnims()[sweep]->SquaresOfStep(field, step)), expected[sweep][step])
                << "sweep " << sweep << " step " << step;
}

TEST_F(FieldAnimTest, ASweepShowsOneDiagonalEveryTenthOfASecondAndEndsAfterItsDelay)
{
    MatchCore::Field& field
        = Build(TestSupport::AsciiBoard({ ". . .", ". . ." }, MatchCore::FillType::NoFill));
    const auto shown = [&](int col, int row) {
        return field.GetSquare(col, row)->CoreObject()->gameObject().activeSelf();
    };
    // Everything is hidden first, so a square found active below can only have been shown by the
    // sweep.
    for (Square* square : field.GetAllSquare(true))
        square->HideAllObject();
    bool done = false;
    // The board and the flag are passed as parameters, not captured. Captures would live in the
    // closure, a temporary that is gone after this statement, while the coroutine keeps its
    // parameters in its own frame. Both referenced objects are locals of the test and outlast the
    // sweep.
    CoroutineManager::StartCoroutineHandleSafe([](MatchCore::Field& board, bool& done) -> Engine::Routine {
        co_await FieldAnim::fieldAnims()[1]->AnimCoroutine(&board);
        done = true;
    }(field, done));
    // No time has been stepped yet: the first diagonal appears as soon as the coroutine starts,
    // and the tenth of a second is waited after it.
    EXPECT_TRUE(shown(0, 0));
    EXPECT_FALSE(shown(1, 0));
    StepSeconds(0.1);
    EXPECT_TRUE(shown(1, 0) && shown(0, 1));
    EXPECT_FALSE(shown(2, 0));
    StepSeconds(0.2);
    EXPECT_TRUE(shown(2, 1));
    // The clock reaches 0.1 + 0.2 + 0.48 = 0.78 s here and 0.82 s after the next step, so the end
    // at 0.8 s is caught between the two without relying on an exact frame.
    StepSeconds(0.48);
    EXPECT_FALSE(done);
    StepSeconds(0.04);
    EXPECT_TRUE(done); // (3 + 2) * 0.1 + 0.3 s
}

TEST_F(FieldAnimTest, TheSameSeedPicksTheSameSweep)
{
    // Restarts the shared random source, so it may run only after the call count has been
    // compared.
    const auto firstDraw = [](int seed) {
        MatchCore::RandomSeed::Init(seed);
        return MatchCore::RandomSeed::Range(0, 4);
    };
    MatchCore::Field& field
        = Build(TestSupport::AsciiBoard({ ". .", ". ." }, MatchCore::FillType::NoFill), 31);
    // Read after Build, so draws made while building are left out. Showing the board has to cost
    // exactly one draw, because one more or one fewer would shift each later draw from the same
    // source.
    const int before = MatchCore::RandomSeed::CallTimes();
    field.ShowFieldObject();
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), before + 1);
    EXPECT_EQ(firstDraw(31), firstDraw(31));
}

class BoardShowLevelTest : public LevelTest::LevelRunner { };

// Gives "-" when the corner has no renderer or its own object is switched off, and "?" when it is
// on without a sprite. It reads activeSelf, so a hidden parent makes no difference here, unlike in
// Gaps. The atlas prefix is cut off by its length and is not compared.
std::string Corner(const Square& square, std::string_view name)
{
    auto* renderer = Tools::FindComponent<Engine::SpriteRenderer>(square.CoreObject()->transform(), name);
    if (!renderer || !renderer->gameObject().activeSelf())
        return "-";
    return renderer->sprite() ? renderer->sprite()->name.substr(std::string("MatchCoreAtlas_Core-").size())
                              : "?";
}

// The order is fixed as top left, top right, bottom left, bottom right with single spaces between,
// and the expected strings of both outline tests depend on it.
std::string Corners(const Square& square)
{
    return Corner(square, "TopLeft") + " " + Corner(square, "TopRight") + " " + Corner(square, "BottomLeft")
        + " " + Corner(square, "BottomRight");
}

// The holes are (1, 2), (2, 2) and (1, 1). Inside pieces are expected on the hole squares
// themselves and outside pieces on the squares that hold board.
TEST_F(BoardShowLevelTest, OutlinePiecesFollowTheBoardsEdgesAndHoles)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R B R B", "B # # R", "R # B Y", "Y B R B" }, 10)));
    const MatchCore::Field& field = *LevelTest::Core().CurrentField();
    const auto at = [&](int col, int row) { return Corners(*field.GetSquare(col, row)); };
    // Top-left corner of the board.
    EXPECT_EQ(at(0, 3), "square_outside_topleft square_outside_top2 square_outside_left2 -");
    // A hole with board left and top, holes right and below: only its top-left corner.
    EXPECT_EQ(at(1, 2), "square_inside_topleft - - -");
    // Board lies above, right and below this hole and another hole lies to its left, so just its
    // two right-hand corners are turned.
    EXPECT_EQ(at(2, 2), "- square_inside_topright - square_inside_bottomright");
    // The hole above leaves the top open, and board on the left, right and below gives both bottom
    // corners.
    EXPECT_EQ(at(1, 1), "- - square_inside_bottomleft square_inside_bottomright");
    // Bottom-right corner of the board.
    EXPECT_EQ(at(3, 0), "- square_outside_right1 square_outside_bottom1 square_outside_bottomright");
    // Holes on its top, left-top and left: the board's edge turns round its top-left corner.
    EXPECT_EQ(at(2, 1), "square_outside_topleft - - -");
    // Along the bottom edge, under a hole: straight pieces only.
    EXPECT_EQ(at(1, 0), "- - square_outside_bottom1 square_outside_bottom2");
}

// The board's edge in quarter units: a half edge from corner point (x, y) of the grid (square
// (c, r) spans x c..c+1, y r..r+1) one half-unit toward (dx, dy) is keyed by its midpoint times 4.
using HalfEdge = std::pair<int, int>;

// The midpoint of a half edge lies a quarter unit from its corner point, so times 4 it is a whole
// number and compares exactly. The edge from (1, 2) to (2, 2) has the halves (5, 8), reached from
// its left end, and (7, 8), reached from its right end.
HalfEdge From(int x, int y, int dx, int dy)
{
    return { 4 * x + dx, 4 * y + dy };
}

// The half edges each outline piece draws from the corner point it stands on.
std::vector<std::pair<int, int>> Draws(std::string_view sprite)
{
    // Both "inside_" and "outside_" contain "side_", so an inside and an outside piece of the same
    // corner draw the same half edges. A sprite name without that text does not fit this parsing.
    const std::string name(sprite.substr(sprite.find("side_") + 5));
    if (name == "topleft")
        return { { 1, 0 }, { 0, -1 } };
    if (name == "topright")
        return { { -1, 0 }, { 0, -1 } };
    if (name == "bottomleft")
        return { { 1, 0 }, { 0, 1 } };
    if (name == "bottomright")
        return { { -1, 0 }, { 0, 1 } };
    // The exact corner names have to be tested before this, since "topleft" also starts with
    // "top". What remains here are straight pieces such as "top2" and "bottom1"; the left and
    // right ones fall through to the last return.
    if (name.starts_with("top") || name.starts_with("bottom"))
        return { { -1, 0 }, { 1, 0 } };
    return { { 0, -1 }, { 0, 1 } };
}

// Every half edge between a square and a hole or the space off the board that no outline piece
// on screen draws, as "(x,y)" in quarter units.
std::string Gaps(const MatchCore::Field& field)
{
    // A position off the grid has no square and counts as empty, so the rim of the board and the
    // rim of a hole are handled by the same tests below.
    const auto empty = [&](int col, int row) {
        const Square* square = field.GetSquare(col, row);
        return !square || square->IsNull();
    };
    std::set<HalfEdge> drawn;
    struct Corner {
        const char* name;
        int x, y; // the corner point, from the square's lower left one
    };
    // Rows grow upwards, so the top corners have y = 1. TopRight of square (2, 1) stands on the
    // grid point (3, 2).
    const Corner corners[]
        = { { "TopLeft", 0, 1 }, { "TopRight", 1, 1 }, { "BottomLeft", 0, 0 }, { "BottomRight", 1, 0 } };
    // Holes have to be walked too, because they carry the inside pieces. The whole set is gathered
    // before any edge is asked for, as the piece that draws an edge may stand on the neighbour.
    for (const Square* square : field.GetAllSquare(true))
        for (const Corner& corner : corners) {
            auto* renderer = Tools::FindComponent<Engine::SpriteRenderer>(
                square->CoreObject()->transform(), corner.name);
            // Only what is really on screen counts, so a piece under a hidden square is skipped.
            // Called before the show sweep is over, this would report gaps that close later.
            if (!renderer || !renderer->gameObject().activeInHierarchy() || !renderer->sprite())
                continue;
            for (const auto& [dx, dy] : Draws(renderer->sprite()->name))
                drawn.insert(From(square->Col() + corner.x, square->Row() + corner.y, dx, dy));
        }
    std::string gaps;
    // Reports missing halves only. A piece drawn where no edge needs it passes unnoticed here,
    // which is why the shapes also list exact corners.
    const auto need = [&](HalfEdge edge) {
        if (!drawn.contains(edge))
            gaps += "(" + std::to_string(edge.first) + "," + std::to_string(edge.second) + ")";
    };
    for (int col = 0; col < field.MaxCols(); ++col)
        for (int row = 0; row < field.MaxRows(); ++row) {
            if (empty(col, row))
                continue;
            // Each side is asked for as two halves, one from either end, so a half-drawn side
            // still shows up. For square (0, 0) with nothing above, these are (1, 4) and (3, 4).
            // Holes were skipped, so a side is asked for once, from its board square.
            if (empty(col, row + 1)) {
                need(From(col, row + 1, 1, 0));
                need(From(col + 1, row + 1, -1, 0));
            }
            if (empty(col, row - 1)) {
                need(From(col, row, 1, 0));
                need(From(col + 1, row, -1, 0));
            }
            if (empty(col - 1, row)) {
                need(From(col, row, 0, 1));
                need(From(col, row + 1, 0, -1));
            }
            if (empty(col + 1, row)) {
                need(From(col + 1, row, 0, 1));
                need(From(col + 1, row + 1, 0, -1));
            }
        }
    return gaps;
}

TEST_F(BoardShowLevelTest, EveryBoardShapeIsOutlinedWithoutGapsOnceTheBoardHasShown)
{
    // An empty corners list, as for the rectangle, leaves that shape to the gap check alone.
    struct Shape {
        const char* name;
        std::vector<std::string> rows;
        // (col, row, the corners of that square as Corners gives them)
        std::vector<std::tuple<int, int, std::string>> corners;
    };
    // Pieces are laid so that a move exists and nothing matches: the level plays without a
    // reshuffle.
    const std::vector<Shape> shapes {
        { "rectangle", { "B G Y", "R R B", "G Y R" }, {} },
        { "stairs", { "# # R B", "# B Y G", "R R B R" },
            { { 1, 2, "- - - square_inside_bottomright" }, { 0, 1, "- - - square_inside_bottomright" },
                { 1, 1, "square_outside_topleft - - -" },
                { 2, 2, "square_outside_topleft square_outside_top2 - -" },
                { 1, 0, "- - square_outside_bottom1 square_outside_bottom2" } } },
        { "plus", { "# # R # #", "# # B # #", "R R B R Y", "# # Y # #", "# # G # #" },
            { { 1, 3, "- - - square_inside_bottomright" }, { 3, 3, "- - square_inside_bottomleft -" },
                { 1, 1, "- square_inside_topright - -" }, { 3, 1, "square_inside_topleft - - -" },
                { 2, 2, "- - - -" },
                { 2, 4,
                    "square_outside_topleft square_outside_topright square_outside_left2 "
                    "square_outside_right2" } } },
        { "diagonal", { "Y # G B", "# Y B G", "R R B R" },
            { { 1, 2, "- - square_inside_bottomleft square_inside_bottomright" },
                { 0, 1, "- square_inside_topright - square_inside_bottomright" } } },
        { "notch", { "B # G Y", "G # Y B", "Y B G Y", "R R B R" },
            { { 1, 3, "- - - -" }, { 1, 2, "- - square_inside_bottomleft square_inside_bottomright" },
                { 0, 3,
                    "square_outside_topleft square_outside_topright square_outside_left2 "
                    "square_outside_right2" } } },
        { "ring", { "B G Y B", "G # B Y", "R R B R" },
            { { 1, 1,
                "square_inside_topleft square_inside_topright square_inside_bottomleft "
                "square_inside_bottomright" } } },
    };
    for (const Shape& shape : shapes) {
        ASSERT_TRUE(Play(LevelTest::AsciiLevel(shape.rows, 10))) << shape.name;
        // The largest shape is 5 by 5. With the timing checked in the sweep test it needs (5 + 5)
        // * 0.1 + 0.3 = 1.3 s.
        StepSeconds(1.5); // past the show sweep
        const MatchCore::Field& field = *LevelTest::Core().CurrentField();
        for (const auto& [col, row, expected] : shape.corners)
            EXPECT_EQ(Corners(*field.GetSquare(col, row)), expected)
                << shape.name << " (" << col << "," << row << ")";
        EXPECT_EQ(Gaps(field), "") << shape.name;
    }
}

TEST_F(BoardShowLevelTest, APieceEnteringFromAGeneratorIsDrawnOnlyInsideTheBoardUntilItArrives)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R^ B^", "B  R ", "R  B " }, 10)));
    const MatchCore::Field& field = *LevelTest::Core().CurrentField();
    const MatchCore::Square& generator = *field.GetSquare(0, 2);
    // Holding the old piece keeps its address from being reused, so the comparison below cannot
    // mistake a new piece for it.
    const std::shared_ptr<MatchCore::CoreEntity> struck = generator.MiddleEntity();
    // Clears the bottom square of the generator's column, so the two pieces above can fall and the
    // generator has room for a new one.
    generator.GetNeighborBottom()->GetNeighborBottom()->Eliminate(
        std::make_shared<MatchCore::EliminateInfo>());
    std::shared_ptr<MatchCore::CoreEntity> entering;
    ASSERT_TRUE(StepUntil(
        [&] {
            entering = generator.MiddleEntity();
            return entering && entering != struck;
        },
        5.0));
    ASSERT_TRUE(entering->moveable());
    const auto clips = [&] {
        std::vector<std::optional<Engine::Rect>> found;
        for (const Engine::SpriteRenderer* renderer :
            entering->sceneObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            found.push_back(renderer->clipRect());
        return found;
    };
    // Without this the loops over the clips would pass on an empty list.
    ASSERT_FALSE(clips().empty());
    // Above the generator's upper edge nothing of it is drawn.
    const float edge = generator.GetPosition().y + 0.5f;
    for (const std::optional<Engine::Rect>& clip : clips()) {
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->y + clip->height, edge);
        // A point just under the edge must lie inside, so a clip that hides the whole piece does
        // not pass.
        EXPECT_TRUE(clip->Contains({ generator.GetPosition().x, edge - 0.01f }));
    }
    ASSERT_TRUE(StepUntil([&] { return entering->moveable()->count() > 0; }, 5.0));
    // One more frame is run after the count changes, so the clip may be dropped on the following
    // frame.
    StepFrames(1);
    for (const std::optional<Engine::Rect>& clip : clips())
        EXPECT_FALSE(clip);
}

TEST_F(BoardShowLevelTest, TheLevelsEndHidesTheBoardAndHandsItsObjectsBackHalfASecondLater)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R B R", "B R B", "Y Y B" }, 10)));
    // A 3 by 3 board needs (3 + 3) * 0.1 + 0.3 = 0.9 s.
    StepSeconds(1.0); // past the show sweep
    const MatchCore::Field& field = *LevelTest::Core().CurrentField();
    // The shared pointer keeps the piece alive, so its state can still be read after the level has
    // let go of it.
    const std::shared_ptr<MatchCore::CoreEntity> piece = field.GetSquare(0, 0)->MiddleEntity();
    ASSERT_TRUE(piece);
    // An object counts as handed back once it sits on the layer that is not rendered. The square
    // is looked up on each call, so the field must still hold its squares after the level's end.
    const auto handedBack = [&] {
        return field.GetSquare(0, 0)->CoreObject()->gameObject().layer()
            == Engine::Layers::NameToLayer(MatchCore::MatchGlobalData::LAYERMASK_UNRENDER);
    };
    LevelTest::Core().LevelFailed();
    // No time is stepped in between: the piece changes state within LevelFailed itself. The checks
    // at 0.48 s and 0.52 s then bracket the half second.
    EXPECT_EQ(piece->CurState(), MatchCore::EntityState::Destroying);
    EXPECT_FALSE(handedBack());
    StepSeconds(0.48);
    EXPECT_FALSE(handedBack());
    StepSeconds(0.04);
    EXPECT_TRUE(handedBack());
}

} // namespace
