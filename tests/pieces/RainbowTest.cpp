// The rainbow's colour strike and conversion, fired as a player fires it.
#include "board/eliminate/EliminateInfo.hpp"
#include "board/swap/SwitchManager.hpp"
#include "pieces/effects/RainbowRange.hpp"

#include "PowerUpBoard.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace MatchCore;

namespace {

class RainbowTest : public PieceTest::PowerUpBoardFixture {
protected:
    bool Tap(int col, int row) { return SwitchManager::Instance().TryDoubleClick(At(col, row)); }
};

TEST_F(RainbowTest, AloneItStrikesTheMostNumerousColourTheFirstSeenOnATie)
{
    Build({ "YBYBY", "RBR@R" }); // three red and three blue on the bottom row: red comes first
    ASSERT_TRUE(Tap(3, 0));
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(HitSet(), Marked({ ".....", "X.X.X" }));
    EXPECT_FALSE(At(3, 0)->HasProp());
    EXPECT_EQ(combos, 2);
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(RainbowTest, SwappedWithAPieceItStrikesThePiecesOfThatColour)
{
    Build({ "YYRYY", "R@BRB" });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(1, 0), At(2, 0));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest());
    EXPECT_EQ(HitSet(), Marked({ ".....", ".X..X" })); // the piece and every other blue one
    EXPECT_EQ(CoreManager::Instance().Limit(), 4);
}

TEST_F(RainbowTest, WithNoTargetItStillEndsAndLeaves)
{
    Build({ "@" });
    ASSERT_TRUE(Tap(0, 0));
    ASSERT_TRUE(StepToRest());
    EXPECT_FALSE(At(0, 0)->HasMiddleEntity());
    EXPECT_EQ(combos, 2);
}

TEST_F(RainbowTest, SwappedWithABombItTurnsTheColourIntoBombsThatFireLastFirst)
{
    Build({ "BYBYBYB", "YBYBYBY", "RYRY@*R" });
    CoreManager::Instance().AddLimit(5);
    SwitchManager::Instance().TrySwitch(At(4, 0), At(5, 0));
    StepSeconds(1.0);
    ASSERT_TRUE(StepToRest(40.0));
    // Yellow is the most numerous colour; its nine pieces became bombs and every one fired.
    EXPECT_EQ(field().GetEntityCount(EntityType::Prop, static_cast<int>(PropType::Bomb)), 0);
    EXPECT_GE(combos, 10);
    EXPECT_FALSE(AnySquareLocked());
}

TEST_F(RainbowTest, TheRayOrderFollowsTheLevelSeed)
{
    std::vector<Vector2Int> first;
    for (int play = 0; play < 2; ++play) {
        Build({ "RBRBRBR", "BRBRBRB", "RBR@RBR" });
        hit.clear();
        ASSERT_TRUE(Tap(3, 0));
        ASSERT_TRUE(StepToRest());
        if (play == 0)
            first = hit;
        else
            EXPECT_EQ(hit, first);
        CoroutineManager::KillAllDelayToDo();
        field().ClearField();
    }
}

TEST_F(RainbowTest, AStruckRainbowWhoseRoutineIsKilledLeavesNoNearStrikeOfItsStrikeWaiting)
{
    Build({ "RBRBRBR", "BRBRBRB", "RBR@RBR" });
    // A blast's request, as one strikes the rainbow: its near strikes wait for the rainbow.
    auto blast = std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true);
    At(3, 0)->Eliminate(blast);
    StepFrames(5);
    ASSERT_TRUE(blast->NearEliminateWait);
    // The level goes: the rainbow's routine is killed before it has removed itself.
    CoroutineManager::KillAllDelayToDo();
    EXPECT_FALSE(blast->NearEliminateWait);
}

} // namespace

namespace {

// A rainbow swapped onto each power-up kind: the most numerous colour's pieces become that kind
// (a rocket becomes a row or a column rocket, square by square) and fire, the last converted first.
struct ConversionCase {
    const char* name;
    char partner;
    std::vector<PropType> kinds; // what a converted piece may become
};

class RainbowConversionTest : public RainbowTest, public testing::WithParamInterface<ConversionCase> { };

TEST_P(RainbowConversionTest, TurnsTheColourIntoThePartnerAndFiresThemLastConvertedFirst)
{
    const ConversionCase& conversion = GetParam();
    for (const char* sound : { "PaperPlaneFly", "PaperPlaneHit" })
        AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>(sound, 0.1f));
    std::string bottom = "RYRY@.R";
    bottom[5] = conversion.partner;
    Build({ "BYBYBYB", "YBYBYBY", bottom });
    // The nine yellow squares, and the step at which each became a power-up.
    std::map<std::pair<int, int>, int> convertedAt;
    std::vector<std::pair<int, int>> fired;
    Engine::MessageBus::Instance().AddListener<EliminateScoreArgs>(
        Native::GameEvent::GetEliminateScore, [&fired](const EliminateScoreArgs& args) {
            const Square* at = args.CEntity ? args.CEntity->square() : nullptr;
            if (at && args.CEntity->EntityType() == EntityType::Prop)
                fired.push_back({ at->Col(), at->Row() });
        });
    const std::vector<Square*> yellow
        = RainbowRange::GetRangeByType(field(), static_cast<int>(FairyType::Yellow));
    ASSERT_EQ(yellow.size(), 9u);
    SwitchManager::Instance().TrySwitch(At(4, 0), At(5, 0));
    for (int step = 0; step < 3000 && !(ListenersAtRest() && !AnySquareLocked() && step > 50); ++step) {
        StepFrames(1);
        for (Square* square : yellow) {
            const std::pair<int, int> at { square->Col(), square->Row() };
            if (square->HasProp() && !convertedAt.contains(at)) {
                convertedAt[at] = step;
                const PropType kind = square->Prop()->PropType();
                EXPECT_NE(
                    std::find(conversion.kinds.begin(), conversion.kinds.end(), kind), conversion.kinds.end())
                    << at.first << "," << at.second << " became " << static_cast<int>(kind);
            }
        }
    }
    ASSERT_TRUE(StepToRest(40.0));
    EXPECT_EQ(convertedAt.size(), 9u);
    // Each converted power-up fired, the later conversions before the earlier ones.
    int previous = std::numeric_limits<int>::max();
    int firedConverted = 0;
    for (const auto& square : fired) {
        const auto converted = convertedAt.find(square);
        if (converted == convertedAt.end())
            continue;
        ++firedConverted;
        EXPECT_LE(converted->second, previous) << square.first << "," << square.second;
        previous = std::min(previous, converted->second);
    }
    EXPECT_GE(firedConverted, 9);
    for (const PropType kind : conversion.kinds)
        EXPECT_EQ(field().GetEntityCount(EntityType::Prop, static_cast<int>(kind)), 0);
    EXPECT_FALSE(AnySquareLocked());
}

INSTANTIATE_TEST_SUITE_P(Partners, RainbowConversionTest,
    testing::Values(ConversionCase { "bomb", '*', { PropType::Bomb } },
        ConversionCase { "row_rocket", '-', { PropType::HorStrip, PropType::VerStrip } },
        ConversionCase { "column_rocket", '|', { PropType::HorStrip, PropType::VerStrip } },
        ConversionCase { "airplane", 'A', { PropType::AirPlane } }),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

} // namespace
