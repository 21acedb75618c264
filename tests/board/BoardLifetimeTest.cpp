// Whatever outlives a board clear (an entity someone still holds, a routine walking the board)
// holds the board's squares through checked handles: once the board is gone they resolve to
// nothing instead of freed memory. The sanitizer build sees the freed reads where the normal build
// may survive them.
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/motion/Moveable.hpp"
#include "board/show/FieldAnim.hpp"
#include "engine/routine/RoutineScheduler.hpp"

#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;

namespace {

class BoardLifetimeTest : public LevelTest::LevelRunner {
protected:
    // A board under generators whose bottom row is struck: falls and refills follow.
    void StartCascade()
    {
        ASSERT_TRUE(Play(LevelTest::AsciiLevel(
            {
                "B^ G^ Y^ P^",
                "G  Y  R  B ",
                "R  R  B  R ",
                "Y  P  G  Y ",
            },
            20, FillType::FillEmpty, 1234)));
        for (int col = 0; col < 4; ++col)
            Core().CurrentField()->GetSquare(col, 0)->Eliminate(std::make_shared<EliminateInfo>());
    }

    // A piece on its way down, or none.
    static std::shared_ptr<CoreEntity> FallingPiece()
    {
        for (const Square* square : Core().CurrentField()->GetAllSquare(false))
            if (const std::shared_ptr<CoreEntity> entity = square->MiddleEntity();
                entity && entity->moveable() && entity->moveable()->TargetSquare())
                return entity;
        return nullptr;
    }
};

TEST_F(BoardLifetimeTest, AnEntityKeptPastTheClearOfAFallingBoardResolvesItsSquareToNothing)
{
    StartCascade();
    std::shared_ptr<CoreEntity> kept;
    ASSERT_TRUE(StepUntil([&] { return (kept = FallingPiece()) != nullptr; }, 5.0));
    const CheckedRef<Square> square = kept->square();
    ASSERT_TRUE(square);

    Core().ClearLevel();
    EXPECT_FALSE(square);
    EXPECT_EQ(kept->square(), nullptr);
    // What a late holder does with it reads no board: it releases nothing and moves nothing.
    kept->DestorySelfFromSquare();
    kept->StopFall();
    StepFrames(20);
    EXPECT_EQ(kept->square(), nullptr);
}

TEST_F(BoardLifetimeTest, TheShowSweepOfABoardClearedMidwayEndsAtItsNextWait)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R B R", "B R B", "Y Y B" }, 10)));
    // Started outside the scheduler's own routines, so leaving the level does not kill it: only
    // its handle on the board can stop it.
    const Engine::RoutineHandle sweep = Engine::RoutineScheduler::Instance().Start(
        FieldAnim::ShowFieldObjectCoroutine(Core().CurrentField()), "BoardLifetimeTest");
    StepSeconds(0.15);
    ASSERT_TRUE(Engine::RoutineScheduler::Instance().IsRunning(sweep));

    Core().ClearLevel();
    StepSeconds(0.15);
    EXPECT_FALSE(Engine::RoutineScheduler::Instance().IsRunning(sweep));
}

TEST_F(BoardLifetimeTest, ClearingTheLevelMidCascadeThenPlayingItAgainStartsClean)
{
    StartCascade();
    ASSERT_TRUE(StepUntil([] { return FallingPiece() != nullptr; }, 5.0));
    Core().ClearLevel();
    StepFrames(50);
    ASSERT_TRUE(Play(9001));
    EXPECT_TRUE(StepUntil([] { return Core().IsFieldStatic(); }, 5.0));
    EXPECT_EQ(Board().size(), 4u);
}

} // namespace
