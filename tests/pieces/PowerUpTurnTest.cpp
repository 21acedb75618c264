// A whole level's turn around a swapped power-up: the board-at-rest check, the turn's end and the
// loss test wait for every strike of the effect.
#include "board/data/EntityType.hpp"
#include "board/data/PropType.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/level/CoreManager.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Time.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "pieces/PieceKinds.hpp"

#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;

namespace {

// Both listeners note the game time of an event. lastStrike moves on with each scored piece, while
// atRest keeps only the first report, so a rest announced too early is not hidden by a later one.
class PowerUpTurnTest : public LevelTest::LevelRunner {
protected:
    PowerUpTurnTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
        Engine::MessageBus& bus = Engine::MessageBus::Instance();
        bus.AddListener<EliminateScoreArgs>(
            Native::GameEvent::GetEliminateScore, [this](const EliminateScoreArgs& args) {
                // A score may come without an entity, and a struck power-up scores as well; only
                // pieces count here.
                if (args.CEntity && args.CEntity->EntityType() == EntityType::Fairy)
                    lastStrike = Engine::Time::Instance().GameTime();
            });
        bus.AddListener(Native::GameEvent::OnFieldStatic, [this](const std::any&) {
            if (atRest < 0.0)
                atRest = Engine::Time::Instance().GameTime();
        });
    }

    // Negative means the event has not been seen yet.
    double lastStrike = -1.0;
    double atRest = -1.0;
};

TEST_F(PowerUpTurnTest, TheTurnAndItsLossTestWaitForTheLastStrikeOfTheBomb)
{
    // No purple piece is drawn and nothing refills, so the purple goal stays unmet and the single
    // move ends in a loss.
    Data::LevelAssetData level = LevelTest::AsciiLevel(
        {
            "R B Y R B Y R",
            "Y R B Y R B Y",
            "B Y R B Y R B",
            "R B Y R B Y R",
            "Y R B Y R B Y",
        },
        1, FillType::NoFill);
    // Squares are stored row by row: 2 * 7 + 3 is index 17, column 3 of row 2, the middle of the
    // board.
    Data::SquareData& centre = level.Fields[0].LevelSquares[2 * 7 + 3];
    ASSERT_EQ(centre.Position, (Vector2Int { 3, 2 }));
    centre.EntityArr[2].EntityType = static_cast<int>(EntityType::Prop);
    centre.EntityArr[2].Type = static_cast<int>(PropType::Bomb);
    LevelTest::AddGoal(level, LevelTargetType::Purple, 5);
    ASSERT_TRUE(Play(level));
    // The bomb's own end comes long before its outer ring is struck.
    GameAnimationData timings = BoardContext::Instance().GameAnimationData();
    // timings is a copy, so the zero delays count only once it is set back, which must happen
    // before the swipe.
    timings.bombAnimationData.unlockSquareDelay = 0.f;
    timings.bombAnimationData.RTCloseDelay = 0.f;
    BoardContext::Instance().SetGameAnimationData(timings);
    ASSERT_TRUE(Core().CurrentField()->GetSquare(3, 2)->HasProp());
    CoreTouchHandler::Instance().SwitchDirection(Core().CurrentField()->GetSquare(3, 2), { 1.f, 0.f });
    double lost = -1.0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (lost < 0.0 && Core().GameState() == GameState::PreLose)
                lost = Engine::Time::Instance().GameTime();
            return lost >= 0.0;
        },
        30.0));
    EXPECT_EQ(Core().Limit(), 0);
    // With no strike recorded, the comparisons below would hold against -1 and prove nothing.
    ASSERT_GT(lastStrike, 0.0);
    // Rest may be reported at the very time of the last strike, but the loss must come strictly
    // later.
    EXPECT_GE(atRest, lastStrike);
    EXPECT_GT(lost, lastStrike);
}

} // namespace
