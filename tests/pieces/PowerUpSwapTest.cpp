// Every pair of swapped kinds through the swap manager's entry, as the touch handling calls it:
// the swap action the moving entity makes, the sounds, whether a move is used, what is left.
#include "board/swap/BaseSwitchAction.hpp"
#include "board/swap/ISwitchable.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/PropActionBlend.hpp"

#include "PowerUpBoard.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

using namespace MatchCore;

namespace {

// Whether `object`'s dynamic type is the class `name` of this game.
template <class T> bool IsClass(const T& object, const std::string& name)
{
    // Relies on type names as GCC and Clang encode them, with the length in front of each name.
    // Strip_BombAction appears as 16Strip_BombAction, so a search for BombAction, as 10BombAction,
    // does not match the end of a longer name.
    return std::string(typeid(object).name()).find(std::to_string(name.size()) + name) != std::string::npos;
}

// One swap and all that should follow from it. The name becomes the end of the test's name.
struct SwapCase {
    const char* name;
    std::string board; // one row; the swap is from (0, 0) to (1, 0)
    std::string action; // the swap action class; empty for a move into an empty square
    std::vector<std::string> sounds; // of item_move, MoveLock, Drop, in order
    int movesUsed;
    std::string after; // the row at rest; not looked at when empty
};

class PowerUpSwapTest : public PieceTest::PowerUpBoardFixture, public testing::WithParamInterface<SwapCase> {
protected:
    // Drops the explosion sounds and keeps the rest in order, so the cases state only what the
    // swap itself plays.
    static std::vector<std::string> SwapSounds()
    {
        std::vector<std::string> sounds = Sounds();
        std::erase_if(sounds, [](const std::string& name) {
            return name != "item_move" && name != "MoveLock" && name != "Drop";
        });
        return sounds;
    }

    // Asks the moving entity for its action without running it. Null means that the first square
    // holds nothing that can be swapped, or that the target holds neither a piece nor a power-up.
    static std::shared_ptr<BaseSwitchAction> ActionOf(Square& from, Square& to)
    {
        // An empty square gives a null pointer here, and casting null gives null again, so no
        // separate check is needed.
        auto* moving = dynamic_cast<ISwitchable*>(from.MiddleEntity().get());
        if (!moving)
            return nullptr;
        if (to.HasFairy())
            return moving->CreateSwitchAction(to.Fairy());
        if (to.HasProp())
            return moving->CreateSwitchAction(to.Prop());
        return nullptr;
    }
};

TEST_P(PowerUpSwapTest, PlaysItsActionAndEndsAsItsKindsSay)
{
    const SwapCase& swap = GetParam();
    Build({ swap.board });
    // Five moves are granted so that a used one can be seen as the difference from 5.
    CoreManager::Instance().AddLimit(5);
    // Taken before the swap, because afterwards the two squares may hold other entities or none.
    const std::shared_ptr<BaseSwitchAction> action = ActionOf(*At(0, 0), *At(1, 0));
    if (swap.action.empty()) {
        EXPECT_EQ(action, nullptr);
    } else {
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(IsClass(*action, swap.action)) << typeid(*action).name();
    }
    SwitchManager::Instance().TrySwitch(At(0, 0), At(1, 0));
    // StepToRest watches only listeners and locks, so the animation is given its time first.
    StepSeconds(1.0); // the longest swap animation
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(SwapSounds(), swap.sounds);
    // A swap that goes back must leave all five moves, one that fires must leave four.
    EXPECT_EQ(5 - CoreManager::Instance().Limit(), swap.movesUsed);
    if (!swap.after.empty()) {
        EXPECT_EQ(Drawn(), std::vector<std::string> { swap.after });
    }
    // Whatever stays is shown, whole, on its square.
    for (Square* square : field().GetAllSquare(false)) {
        const std::shared_ptr<CoreEntity> entity = square->MiddleEntity();
        // A square emptied by the strike has nothing to check.
        if (!entity)
            continue;
        EXPECT_TRUE(entity->sceneObject()->activeSelf()) << square->Col();
        EXPECT_EQ(entity->transform()->position(), square->GetPosition()) << square->Col();
        // Compared exactly, so a swap animation that stops just short of full size fails.
        EXPECT_EQ(entity->CodeTweenerTrans()->localScale().x, 1.f) << square->Col();
    }
}

// The usual order when a power-up is moved: the move sounds first. The case of a piece moved onto
// a bomb expects the reverse.
const std::vector<std::string> kSwapAndDrop { "item_move", "Drop" };

// The rows at rest follow from where the bomb lands. In *RYBY it moves to column 1 and reaches
// columns 0 to 3, leaving only the last Y. In R*YBY it ends up in column 0 and reaches columns 0
// to 2, leaving BY. Two bombs together clear **YBYRB up to column 4, one column further than a
// single bomb would from column 1.
INSTANTIATE_TEST_SUITE_P(Pairs, PowerUpSwapTest,
    testing::Values(SwapCase { "PieceWithPieceWithoutAMatchGoesBack", "RBYRB", "FairyToFairySwitchAction",
                        { "item_move", "Drop", "MoveLock" }, 0, "RBYRB" },
        SwapCase { "PieceOntoBombFiresTheBombSoundingAfterTheMove", "R*YBY", "FairyToPropSwitchAction",
            { "Drop", "item_move" }, 1, "...BY" },
        SwapCase { "BombOntoPieceFires", "*RYBY", "PropToFairySwitchAction", kSwapAndDrop, 1, "....Y" },
        SwapCase { "BombIntoAnEmptySquareFiresAlone", "*.YBYR", "", { "item_move" }, 1, "....YR" },
        SwapCase { "RainbowIntoAnEmptySquareGoesBack", "@.Y", "", { "item_move", "MoveLock" }, 0, "@.Y" },
        SwapCase {
            "RocketOntoPieceFiresAlongItsRow", "-RYBY", "PropToFairySwitchAction", kSwapAndDrop, 1, "....." },
        SwapCase { "BombWithBomb", "**YBYRB", "BombToBombSwitchAction", kSwapAndDrop, 1, ".....RB" },
        SwapCase { "RocketWithBomb", "-*YBYRB", "HorStripToBombSwitchAction", kSwapAndDrop, 1, "......." },
        SwapCase { "BombWithRocket", "*-YBYRB", "BombToHorStripSwitchAction", kSwapAndDrop, 1, "......." },
        SwapCase {
            "RocketWithRocket", "-|YBYRB", "HorStripToVerStripSwitchAction", kSwapAndDrop, 1, "......." },
        SwapCase { "AirplaneCoversBomb", "A*YBYRB", "AirplaneToBombSwitchAction", kSwapAndDrop, 1, "" },
        SwapCase {
            "BombGoesUnderRainbow", "*@YBYRB", "BombToRainbowSwicthAction", kSwapAndDrop, 1, "......." },
        SwapCase {
            "RainbowCoversRowRocket", "@-YBYRB", "RainbowSwitchToHorStripSwitchAction", kSwapAndDrop, 1, "" },
        SwapCase { "TwoRainbows", "@@YBYRB", "RainbowToRainbowSwitchAction", kSwapAndDrop, 1, "" },
        SwapCase { "AirplanePair", "AAYBYRB", "AirplaneToAirplaneSwitchAction", kSwapAndDrop, 1, "" }),
    [](const testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

// The same boards without parameters, for rules that need a setup of their own.
class PowerUpSwapRulesTest : public PieceTest::PowerUpBoardFixture { };

TEST_F(PowerUpSwapRulesTest, APowerUpThatRefusesToFireCostsNoMoveAndStaysInSight)
{
    Build({ "*RYBY" });
    CoreManager::Instance().AddLimit(5);
    // 30 seconds is longer than the 20 that StepToRest allows, so the bomb refuses for the whole
    // of the test.
    At(0, 0)->Prop()->SetInvincibleTime(30.f);
    SwitchManager::Instance().TrySwitch(At(0, 0), At(1, 0));
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(CoreManager::Instance().Limit(), 5);
    // The two pieces stay swapped although nothing fired: the bomb is now at (1, 0).
    ASSERT_TRUE(At(1, 0)->HasProp());
    EXPECT_EQ(At(1, 0)->Prop()->CurState(), EntityState::Idle);
    EXPECT_TRUE(At(1, 0)->Prop()->sceneObject()->activeSelf());
    EXPECT_EQ(At(1, 0)->Prop()->transform()->position(), At(1, 0)->GetPosition());
}

TEST_F(PowerUpSwapRulesTest, ABombMovedOntoARowRocketAndTheReverseFireTheSamePairEffect)
{
    Build({ "*-" });
    // Each power-up takes a turn as the firing one. Only its kind is passed on, while the partner
    // goes in as an entity.
    for (const auto& [firing, partner] : { std::pair { At(0, 0)->Prop(), At(1, 0)->Prop() },
             std::pair { At(1, 0)->Prop(), At(0, 0)->Prop() } }) {
        const std::shared_ptr<BasePropAction> pair = BlendPropAction(firing->PropType(), partner);
        ASSERT_NE(pair, nullptr);
        EXPECT_TRUE(IsClass(*pair, "Strip_BombAction"));
    }
}

// Rows: the firing kind None, Bomb .. Rainbow; columns: a piece partner, then Bomb .. Rainbow.
TEST_F(PowerUpSwapRulesTest, TheBlendTableGivesEveryPairItsEffectClass)
{
    // The order matters for some pairs and not for others: bomb and rocket share one class both
    // ways round, while bomb with airplane and airplane with bomb have a class each.
    const char* const expected[6][6] = {
        { "NoProp_NoPropAction", "NoProp_BombAction", "NoProp_HorStripAction", "NoProp_VerStripAction",
            "NoProp_AirPlaneAction", "NoProp_RainbowAction" },
        { "NoProp_BombAction", "Bomb_BombAction", "Strip_BombAction", "Strip_BombAction",
            "Bomb_AirPlaneAction", "Bomb_RainbowAction" },
        { "NoProp_HorStripAction", "Strip_BombAction", "Strip_StripAction", "Strip_StripAction",
            "Strip_AirPlaneAction", "Strip_RainbowAction" },
        { "NoProp_VerStripAction", "Strip_BombAction", "Strip_StripAction", "Strip_StripAction",
            "Strip_AirPlaneAction", "Strip_RainbowAction" },
        { "NoProp_AirPlaneAction", "AirPlane_BombAction", "AirPlane_StripAction", "AirPlane_StripAction",
            "AirPlane_AirPlaneAction", "AirPlane_RainbowAction" },
        { "NoProp_RainbowAction", "Rainbow_BombAction", "Rainbow_StripAction", "Rainbow_StripAction",
            "Rainbow_AirPlaneAction", "Rainbow_RainbowAction" },
    };
    // Column numbers equal kind numbers: the piece at 0 stands for no power-up, then bomb 1, row
    // rocket 2, column rocket 3, airplane 4 and rainbow 5.
    Build({ "R*-|A@" });
    // Walks all 36 pairs. The actions are only made and never run, so the one board serves for all
    // of them.
    for (int firing = 0; firing <= 5; ++firing)
        for (int partner = 0; partner <= 5; ++partner) {
            const std::shared_ptr<CoreEntity> other = At(partner, 0)->MiddleEntity();
            const std::shared_ptr<BasePropAction> pair
                = BlendPropAction(static_cast<PropType>(firing), other);
            const std::string want = expected[firing][partner];
            // A null action ends the test here, because the line below takes a reference to it.
            ASSERT_NE(pair, nullptr) << firing << " " << partner;
            EXPECT_TRUE(IsClass(*pair, want)) << firing << " " << partner << " " << typeid(*pair).name();
        }
    // A missing partner counts as a non-power-up one.
    EXPECT_TRUE(IsClass(*BlendPropAction(PropType::Bomb, nullptr), "NoProp_BombAction"));
}

} // namespace
