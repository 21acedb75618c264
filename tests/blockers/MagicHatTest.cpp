/*
 * Tests a hat that gathers charges from hits, opens when full and turns chosen squares into its
 * target entity. Hits go through the square, and time is then stepped past the opening and the
 * flights before the board is checked. Other tests call the choice of squares directly, to check
 * its order of preference and that it repeats for the same seed. The rest cover settings out of
 * range, the icon shown and hits outside play.
 */
#include "blockers/MagicHatBlock.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

#include "BlockerBoard.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MatchCore;

namespace {

// Builds the hat's settings text. The kind is a plain number because its meaning depends on the
// target: a piece colour for a fairy, a prop type for a prop.
std::string Settings(int charges, EntityType target, int kind, int squares)
{
    return R"({"MaxChargeCount": )" + std::to_string(charges) + R"(, "MaxGenCountPerUnit": 3, )"
        + R"("MaxGenCountPerChargeFull": )" + std::to_string(squares) + R"(, "targetEntityType": )"
        + std::to_string(static_cast<int>(target)) + R"(, "targetType": )" + std::to_string(kind) + "}";
}

class MagicHatTest : public BlockerTest::BlockerBoardFixture {
protected:
    std::shared_ptr<MagicHatBlock> Hat(int col, int row)
    {
        return std::dynamic_pointer_cast<MagicHatBlock>(Block(col, row, 2));
    }
    static double FlightSeconds()
    {
        return BoardContext::Instance().GameAnimationData().magicHatLineAnimaData.duration;
    }
    // Hits the hat once with a strike of its own id and lets the hit play out.
    void Hit(int col, int row)
    {
        At(col, row)->Eliminate(Strike());
        StepSeconds(0.3);
    }
    int Bombs()
    {
        int count = 0;
        for (Square* square : field().GetAllSquare(false))
            count += square->HasProp() && square->Prop()->PropType() == PropType::Bomb;
        return count;
    }
};

TEST_F(MagicHatTest, ThreeHitsOpenItAndItTurnsThreeSquaresIntoBombs)
{
    BlockerTest::Board board({ "RBYG", "BYGR", "YGR." });
    board.Put(3, 0, BlockType::MagicHat);
    Build(board);
    const std::shared_ptr<MagicHatBlock> hat = Hat(3, 0);
    ASSERT_TRUE(hat);
    Hit(3, 0);
    Hit(3, 0);
    // Two hits only charge the hat; the third one opens it, and once the conversion is over it is
    // back at zero charges.
    EXPECT_EQ(hat->MagicHatState(), MagicHatBlock::MagicHatStates::Charge2);
    Hit(3, 0);
    StepSeconds(FlightSeconds() + 1.0);
    EXPECT_EQ(Bombs(), 3);
    EXPECT_EQ(hat->MagicHatState(), MagicHatBlock::MagicHatStates::Charge0);
    EXPECT_TRUE(hat->CheckMotionless());
    for (Square* square : field().GetAllSquare(false))
        EXPECT_EQ(square->LockCount(), 0);
}

TEST_F(MagicHatTest, AnOpeningWhoseClipIsCutShortStillConvertsAndLetsTheBoardRest)
{
    BlockerTest::Board board({ "RBYG", "BYGR", "YGR." });
    // One charge is enough to open this hat, and it converts two squares.
    board.Put(3, 0, BlockType::MagicHat, 1, Settings(1, EntityType::Prop, 1, 2));
    Build(board);
    const std::shared_ptr<MagicHatBlock> hat = Hat(3, 0);
    At(3, 0)->Eliminate(Strike());
    StepFrames(1);
    hat->PlayAnim("idle", {}, 1.f, false); // another clip takes over before the opening's events
    StepSeconds(FlightSeconds() + 1.5);
    // Both squares are converted although the opening clip was replaced after one frame, so the
    // conversion cannot depend on that clip reaching its end.
    EXPECT_EQ(Bombs(), 2);
    EXPECT_FALSE(hat->IsPlayingGenAnim());
    EXPECT_TRUE(hat->CheckMotionless());
}

TEST_F(MagicHatTest, ItTakesPiecesNoGoalNeedsThenEmptySquaresThenNeededPiecesThenTheTargetColour)
{
    // Red is a goal and blue the hat's target; nothing falls into the two empty squares at the top.
    BlockerTest::Board board({ "..R.", "GGBY", "BRGB" });
    board.Put(
        3, 2, BlockType::MagicHat, 1, Settings(1, EntityType::Fairy, static_cast<int>(FairyType::Blue), 11));
    board.Goal(LevelTargetType::Red, 10);
    Build(board);
    std::string order;
    for (const Square* square : Hat(3, 2)->ChooseTargets())
        order += square->HasFairy() ? TestSupport::LetterOf(square->Fairy()->FairyType()) : '.';
    // Squares of equal rank come in random order. Only the first group mixes letters, three G and
    // one Y, so only those four are sorted; the other groups read the same in any order.
    std::sort(order.begin(), order.begin() + 4);
    EXPECT_EQ(order, "GGGY..RRBBB");
}

TEST_F(MagicHatTest, ItsChoicesDrawFromTheLevelSeedSoTheSameSeedChoosesTheSameSquares)
{
    std::vector<int> first;
    for (int attempt = 0; attempt < 2; ++attempt) {
        BlockerTest::Board board({ "RBGY", "GYRB", "BRGY" });
        board.Put(3, 0, BlockType::MagicHat);
        // Both attempts build with seed 21, and the lists are compared in order, not just as sets.
        Build(board, 21);
        std::vector<int> ids;
        for (const Square* square : Hat(3, 0)->ChooseTargets())
            ids.push_back(square->Col() * 10 + square->Row());
        if (attempt == 0)
            first = ids;
        else
            EXPECT_EQ(ids, first);
        field().ClearField();
    }
}

TEST_F(MagicHatTest, OnABoardWithNoFreeSquareItOpensAndConvertsNothing)
{
    BlockerTest::Board board({ "R." });
    board.Put(0, 0, BlockType::MagicHat, 1, Settings(1, EntityType::Prop, 1, 3));
    // The box takes the only other square, which leaves the hat nothing to convert.
    board.Put(1, 0, BlockType::Box);
    Build(board);
    Hit(0, 0);
    StepSeconds(1.0);
    // With no target the hat stays in its opened state, but it still counts as at rest, so the
    // board is not held up.
    EXPECT_EQ(Hat(0, 0)->MagicHatState(), MagicHatBlock::MagicHatStates::GenEntity);
    EXPECT_TRUE(Hat(0, 0)->CheckMotionless());
    EXPECT_EQ(Bombs(), 0);
}

TEST_F(MagicHatTest, HitsOutsidePlayAddNoChargeAndAnAbsoluteStrikeRemovesIt)
{
    BlockerTest::Board board({ "RBY", "BY." });
    board.Put(2, 0, BlockType::MagicHat);
    Build(board);
    // A hit in this state is ignored; the same hit counts once play is resumed.
    BoardContext::Instance().SetGameState(GameState::PreWin);
    Hit(2, 0);
    EXPECT_EQ(Hat(2, 0)->CurrentChargeCount(), 0);
    BoardContext::Instance().SetGameState(GameState::Playing);
    Hit(2, 0);
    EXPECT_EQ(Hat(2, 0)->CurrentChargeCount(), 1);
    // The hat holds one charge at this point, so it is removed outright and not by opening.
    At(2, 0)->Eliminate(Strike(DestroyType::Absolute));
    StepFrames(1);
    EXPECT_FALSE(Hat(2, 0));
}

TEST_F(MagicHatTest, ItShowsItsTargetAndAnAirplaneAsTheObliquePlane)
{
    for (const auto& [kind, picture] : { std::pair { PropType::Bomb, "prop_zhadan" },
             std::pair { PropType::AirPlane, "boost_marmalade_oblique" } }) {
        BlockerTest::Board board({ "RB." });
        board.Put(2, 0, BlockType::MagicHat, 1, Settings(3, EntityType::Prop, static_cast<int>(kind), 3));
        Build(board);
        // The variant of three charges holds the icon shown.
        Engine::Transform* icon = TransformExt::FindTransform(*Hat(2, 0)->AnimatorTweenerTrans(), "Sprite_X");
        ASSERT_NE(icon, nullptr);
        const auto* renderer = icon->gameObject().GetComponent<Engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite());
        EXPECT_NE(renderer->sprite()->name.find(picture), std::string::npos) << renderer->sprite()->name;
        field().ClearField();
    }
}

TEST_F(MagicHatTest, AChargeCountOutsideOneToThreeIsLoggedAndClamped)
{
    for (const auto& [given, used] : { std::pair { 0, 1 }, std::pair { 5, 3 } }) {
        // The capture is created inside the loop, before the build that logs the error, so each
        // case is checked against its own messages.
        TestSupport::LogCapture log;
        BlockerTest::Board board({ "RB." });
        board.Put(2, 0, BlockType::MagicHat, 1, Settings(given, EntityType::Prop, 1, 3));
        Build(board);
        ASSERT_TRUE(Hat(2, 0));
        // The value is pulled to the nearer end of the range: 0 becomes 1 and 5 becomes 3.
        EXPECT_EQ(Hat(2, 0)->ChargeCountToOpen(), used);
        EXPECT_TRUE(
            log.Has(Engine::LogType::Error, { "MagicHatBlock", "MaxChargeCount " + std::to_string(given) }));
        field().ClearField();
    }
}

} // namespace
