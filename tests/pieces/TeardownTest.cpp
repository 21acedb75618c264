// The run ends (window closed, a replay done) while pieces still fall and matches still resolve:
// the teardown must not reach a board object that is already gone. The sanitizer build sees a
// dangling access here even where the normal build survives it.
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/CoreTouchHandler.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/loop/MainLoop.hpp"
#include "pieces/PieceKinds.hpp"

#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;
using LevelTest::Core;

namespace {

class TeardownTest : public LevelTest::LevelRunner {
protected:
    TeardownTest()
        : LevelRunner(MatchCore::RegisterPieceKinds)
    {
    }

    // The game's own end: the loop quits with the level still on the board; the Runtime then goes.
    void TearDown() override { TestSupport::EngineFixture::TearDown(); }

    // A level whose first swipe lines up four reds under generators: a rocket, refills and falls.
    void StartCascade()
    {
        Data::LevelAssetData level = LevelTest::AsciiLevel(
            {
                "B^ G^ Y^ P^ R^",
                "G  Y  P  R  B ",
                "R  R  B  R  G ",
                "Y  P  R  G  Y ",
                "P  B  G  Y  P ",
            },
            20, FillType::FillEmpty, 1234);
        LevelTest::AddGoal(level, LevelTargetType::Blue, 40);
        ASSERT_TRUE(Play(level));
        CoreTouchHandler::Instance().SwitchDirection(Core().CurrentField()->GetSquare(2, 1), { 0.f, 1.f });
    }

    // Pieces are on their way down somewhere on the board.
    static bool SomethingFalls()
    {
        for (const Square* square : Core().CurrentField()->GetAllSquare(false))
            if (square->IsPathed())
                return true;
        return false;
    }
};

TEST_F(TeardownTest, QuittingWhilePiecesFallLeavesNothingDangling)
{
    StartCascade();
    ASSERT_TRUE(StepUntil(SomethingFalls, 5.0));
    EXPECT_FALSE(Core().IsFieldStatic());
}

} // namespace
