#include "board/ai/AITool.hpp"

#include "board/ai/AITipItem.hpp"
#include "board/data/FillType.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"

#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

class HintFlowTest : public LevelTest::LevelRunner { };

TEST_F(HintFlowTest, ABoardWithoutAMoveHasTheLevelControllerReshuffleIt)
{
    // No swap of neighbours makes a line, but the pieces can be laid out so that one does. The
    // hints start as the level enters Playing, find nothing and ask for the reshuffle.
    const int level = AddLevel(LevelTest::AsciiLevel({ "R B R B R" }, 10, FillType::NoFill));
    Start(level);
    ASSERT_TRUE(StepUntil([] { return LevelTest::Core().GameState() == GameState::RegenField; }, 2.0));
    const std::vector<std::string> before = Board();
    ASSERT_FALSE(AITool::Instance().CheckCombinesImmediately(*LevelTest::Core().CurrentField()));
    EXPECT_EQ(AITool::Instance().CurrentAiTipItem(), nullptr);
    ASSERT_TRUE(StepUntil([] { return LevelTest::Core().GameIsPlaying(); }, 10.0));
    EXPECT_TRUE(bridge.Opened(NativeEnforceWindows::EnforceNoMovesWindow));
    EXPECT_NE(Board(), before);
    EXPECT_TRUE(AITool::Instance().CheckCombinesImmediately(*LevelTest::Core().CurrentField()));
}

TEST_F(HintFlowTest, TheHintStartsWhenATurnEndsAtRest)
{
    ASSERT_TRUE(Play(LevelTest::AsciiLevel({ "R R B R" }, 10, FillType::NoFill)));
    AITool& ai = AITool::Instance();
    ai.StopPossibleCombines();
    LevelTest::Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([&ai] { return ai.CurrentAiTipItem() != nullptr; }, 2.0));
    EXPECT_EQ(ai.CurrentAiTipItem()->TipItem->square(), LevelTest::Core().CurrentField()->GetSquare(3, 0));
}

} // namespace
