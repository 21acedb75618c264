// The board's show sweeps, its outline pieces and its hide at the end of a level.
#include "board/show/FieldAnim.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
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

namespace {

using MatchCore::FieldAnim;
using MatchCore::Square;

std::string Positions(const std::vector<Square*>& squares)
{
    std::string text;
    for (const Square* square : squares)
        text += "(" + std::to_string(square->Col()) + "," + std::to_string(square->Row()) + ")";
    return text;
}

class FieldAnimTest : public BoardTest::FieldFixture { };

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
    for (Square* square : field.GetAllSquare(true))
        square->HideAllObject();
    bool done = false;
    CoroutineManager::StartCoroutineHandleSafe([](MatchCore::Field& board, bool& done) -> Engine::Routine {
        co_await FieldAnim::fieldAnims()[1]->AnimCoroutine(&board);
        done = true;
    }(field, done));
    EXPECT_TRUE(shown(0, 0));
    EXPECT_FALSE(shown(1, 0));
    StepSeconds(0.1);
    EXPECT_TRUE(shown(1, 0) && shown(0, 1));
    EXPECT_FALSE(shown(2, 0));
    StepSeconds(0.2);
    EXPECT_TRUE(shown(2, 1));
    StepSeconds(0.48);
    EXPECT_FALSE(done);
    StepSeconds(0.04);
    EXPECT_TRUE(done); // (3 + 2) * 0.1 + 0.3 s
}

TEST_F(FieldAnimTest, TheSameSeedPicksTheSameSweep)
{
    const auto firstDraw = [](int seed) {
        MatchCore::RandomSeed::Init(seed);
        return MatchCore::RandomSeed::Range(0, 4);
    };
    MatchCore::Field& field
        = Build(TestSupport::AsciiBoard({ ". .", ". ." }, MatchCore::FillType::NoFill), 31);
    const int before = MatchCore::RandomSeed::CallTimes();
    field.ShowFieldObject();
    EXPECT_EQ(MatchCore::RandomSeed::CallTimes(), before + 1);
    EXPECT_EQ(firstDraw(31), firstDraw(31));
}

class BoardShowLevelTest : public LevelTest::LevelRunner { };

std::string Corner(const Square& square, std::string_view name)
{
    auto* renderer = Tools::FindComponent<Engine::SpriteRenderer>(square.CoreObject()->transform(), name);
    if (!renderer || !renderer->gameObject().activeSelf())
        return "-";
    return renderer->sprite() ? renderer->sprite()->name.substr(std::string("MatchCoreAtlas_Core-").size())
                              : "?";
}

std::string Corners(const Square& square)
{
    return Corner(square, "TopLeft") + " " + Corner(square, "TopRight") + " " + Corner(square, "BottomLeft")
        + " " + Corner(square, "BottomRight");
}

TEST_F(BoardShowLevelTest, OutlinePiecesFollowTheBoardsEdgesAndHoles)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R B R B", "B # # R", "R # B Y", "Y B R B" }, 10)));
    const MatchCore::Field& field = *LevelTest::Core().CurrentField();
    const auto at = [&](int col, int row) { return Corners(*field.GetSquare(col, row)); };
    // Top-left corner of the board.
    EXPECT_EQ(at(0, 3), "square_outside_topleft square_outside_top2 square_outside_left2 -");
    // A hole with board left and top, holes right and below: only its top-left corner.
    EXPECT_EQ(at(1, 2), "square_inside_topleft - - -");
    EXPECT_EQ(at(2, 2), "- square_inside_topright - square_inside_bottomright");
    EXPECT_EQ(at(1, 1), "- - square_inside_bottomleft square_inside_bottomright");
    // Bottom-right corner of the board.
    EXPECT_EQ(at(3, 0), "- square_outside_right1 square_outside_bottom1 square_outside_bottomright");
    // Holes on its top, left-top and left: the board's edge turns round its top-left corner.
    EXPECT_EQ(at(2, 1), "square_outside_topleft - - -");
    // Along the bottom edge, under a hole: straight pieces only.
    EXPECT_EQ(at(1, 0), "- - square_outside_bottom1 square_outside_bottom2");
}

TEST_F(BoardShowLevelTest, TheLevelsEndHidesTheBoardAndHandsItsObjectsBackHalfASecondLater)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R B R", "B R B", "Y Y B" }, 10)));
    StepSeconds(1.0); // past the show sweep
    const MatchCore::Field& field = *LevelTest::Core().CurrentField();
    const std::shared_ptr<MatchCore::CoreEntity> piece = field.GetSquare(0, 0)->MiddleEntity();
    ASSERT_TRUE(piece);
    const auto handedBack = [&] {
        return field.GetSquare(0, 0)->CoreObject()->gameObject().layer()
            == Engine::Layers::NameToLayer(MatchCore::MatchGlobalData::LAYERMASK_UNRENDER);
    };
    LevelTest::Core().LevelFailed();
    EXPECT_EQ(piece->CurState(), MatchCore::EntityState::Destroying);
    EXPECT_FALSE(handedBack());
    StepSeconds(0.48);
    EXPECT_FALSE(handedBack());
    StepSeconds(0.04);
    EXPECT_TRUE(handedBack());
}

} // namespace
