#include "board/swap/SwitchManager.hpp"

#include "board/entity/BaseFairy.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/swap/BaseSwitchAction.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include "support/SwapBoardSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MatchCore;

namespace {

class SwitchManagerTest : public SwapTest::SwapBoardFixture {
protected:
    void Swap(int col, int row, int toCol, int toRow)
    {
        SwitchManager::Instance().TrySwitch(At(col, row), At(toCol, toRow));
    }
};

// The red piece moves up into the red row; the greens above then fall onto the green at the
// bottom and match in turn. Nothing spawns.
const std::vector<std::string> kCascade { "P B G", "B P G", "R Y R", "P R G" };

TEST_F(SwitchManagerTest, MatchingSwapUsesOneMoveAndTheBoardCascades)
{
    Play(kCascade, 5);
    int combos = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::InterruptScoreCombo, [&](const std::any&) { ++combos; });
    Swap(1, 0, 1, 1);
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(Moves(), 5) << "the move counts once the pieces have traded places";
    Settle();
    EXPECT_EQ(Moves(), 4);
    int pieces = 0;
    for (const std::string& row : Drawn()) {
        EXPECT_EQ(row.find_first_of("RG"), std::string::npos) << "both the reds and the greens are gone";
        pieces += static_cast<int>(row.size()) - static_cast<int>(std::count(row.begin(), row.end(), '.'));
    }
    EXPECT_EQ(pieces, 6);
}

TEST_F(SwitchManagerTest, SwapWithoutMatchGoesBackAndUsesNoMove)
{
    Play({ "R B Y", "B Y R" }, 5);
    const int leftId = At(0, 0)->Fairy()->ID();
    const int rightId = At(1, 0)->Fairy()->ID();
    Swap(0, 0, 1, 0);
    StepSeconds(0.24);
    // Traded places and exchanged, now on the way back.
    EXPECT_EQ(At(0, 0)->Fairy()->ID(), rightId);
    EXPECT_EQ(At(0, 0)->Fairy()->CurState(), EntityState::Switching);
    Settle();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Drawn(), (std::vector<std::string> { "RBY", "BYR" }));
    EXPECT_EQ(At(0, 0)->Fairy()->ID(), leftId);
    EXPECT_EQ(At(1, 0)->Fairy()->ID(), rightId);
    for (const Square* square : { At(0, 0), At(1, 0) }) {
        EXPECT_EQ(square->Fairy()->CurState(), EntityState::Idle);
        EXPECT_FALSE(square->IsBlocking());
        const Engine::Vector3 piece = square->Fairy()->transform()->position();
        EXPECT_NEAR(piece.x, square->GetPosition().x, 1e-4f);
        EXPECT_NEAR(piece.y, square->GetPosition().y, 1e-4f);
    }
}

TEST_F(SwitchManagerTest, MoveIntoAnEmptySquareCountsOnlyWithAMatch)
{
    // Top row: an empty corner nothing falls into.
    Play({ ". B B", "B R Y", "Y B R" }, 5);
    int combos = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::InterruptScoreCombo, [&](const std::any&) { ++combos; });
    Swap(1, 2, 0, 2); // no match: back
    Settle();
    EXPECT_EQ(Drawn(), (std::vector<std::string> { ".BB", "BRY", "YBR" }));
    EXPECT_EQ(Moves(), 5);
    Swap(0, 1, 0, 2); // completes the blue row
    Settle();
    EXPECT_EQ(Moves(), 4);
    EXPECT_EQ(Drawn(), (std::vector<std::string> { "...", ".RY", "YBR" }));
    EXPECT_EQ(combos, 0) << "a move into an empty square does not interrupt the score combo";
}

TEST_F(SwitchManagerTest, ForbiddenSwapsMoveNothingAndCostNothing)
{
    Play({ "R B Y", "B Y R" }, 5);
    At(1, 0)->SetBlocker(true);
    Swap(0, 0, 1, 0); // the partner is locked
    Swap(1, 0, 1, 1); // the moving piece's square is locked
    StepSeconds(0.5);
    At(1, 0)->SetBlocker(false);
    for (const Square* square : { At(0, 0), At(1, 0), At(1, 1) })
        EXPECT_EQ(square->Fairy()->CurState(), EntityState::Idle);
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Drawn(), (std::vector<std::string> { "RBY", "BYR" }));
    // Silent refusals: a missing square and a square without anything that swaps.
    SwitchManager::Instance().TrySwitch(nullptr, At(0, 0));
    SwitchManager::Instance().TrySwitch(At(0, 0), nullptr);
    EXPECT_EQ(Moves(), 5);
}

TEST_F(SwitchManagerTest, SwapResultCountsMatchesAtEitherEndAndPowerUps)
{
    Play({ "R * B", "B R R" }, 5);
    SwitchManager& switches = SwitchManager::Instance();
    EXPECT_TRUE(switches.CheckSwitchResult(At(0, 1), At(1, 1))) << "a piece beside a power-up counts";
    EXPECT_FALSE(switches.CheckSwitchResult(At(0, 1), At(2, 1))) << "two pieces without a match";
    EXPECT_FALSE(switches.CheckSwitchResult(nullptr, At(0, 0)));
    // (0, 0) blue beside two reds: the red at (0, 1) standing there would match.
    BaseSwitchAction::SwitchEntityLogic(*At(0, 1), *At(0, 0));
    EXPECT_TRUE(switches.CheckSwitchResult(At(0, 1), At(0, 0)));
}

TEST_F(SwitchManagerTest, GuideGateAllowsOnlyTheGuidedSwap)
{
    Play({ "R B Y", "B Y R", "Y R B" }, 5);
    GuideInLevelHelper& guide = GuideInLevelHelper::Instance();
    guide.SetMovableSquare({ { 1, 1 }, { 1, 0 } });
    EXPECT_TRUE(guide.IsGuideExcuting());
    int completed = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::CompletedSwitchGuide, [&](const std::any&) { ++completed; });
    Swap(0, 0, 0, 1); // not the guided pair: silently refused
    StepSeconds(0.1);
    EXPECT_EQ(At(0, 0)->Fairy()->CurState(), EntityState::Idle);
    EXPECT_EQ(completed, 0);
    Swap(1, 0, 1, 1); // the guided pair, given in the other order
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(At(1, 0)->Fairy()->CurState(), EntityState::Switching);
    Settle();
    guide.SetWaitingNextGuideState(true);
    EXPECT_FALSE(guide.CheckIsCanMoveForGuide({ 1, 1 }, { 1, 0 })) << "nothing moves between two guide steps";
    guide.SetWaitingNextGuideState(false);
    guide.SetMovableSquare({ { 2, 2 } });
    EXPECT_FALSE(guide.CheckIsCanMoveForGuide({ 2, 2 }, { 2, 1 })) << "one entry only lets a power-up fire";
    EXPECT_TRUE(guide.CheckIsCanUsePropItemForGuide({ 2, 2 }));
    EXPECT_FALSE(guide.CheckIsCanUsePropItemForGuide({ 2, 1 }));
    guide.ClearMoveableSquare();
    EXPECT_FALSE(guide.IsGuideExcuting());
    EXPECT_TRUE(guide.CheckIsCanMoveForGuide({ 0, 0 }, { 0, 1 }));
    guide.SetSingleExplodOnlyClickPos({ { 1, 1 } });
    EXPECT_TRUE(guide.CheckIsUseSingleExplodeItemForGuide({ 1, 1 }));
    EXPECT_FALSE(guide.CheckIsUseSingleExplodeItemForGuide({ 0, 1 }));
}

} // namespace
