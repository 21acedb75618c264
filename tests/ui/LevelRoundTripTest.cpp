/*
 * Plays whole trips through the game's windows, from a start request through a loss, win, leave or
 * restart to the state that follows. The constructor registers types, sets up the managers and
 * player data, and opens the start scene, so the tests begin from a started game. They press
 * buttons by calling the window's handlers and then use StepUntil, since scene changes, animations
 * and answers take a varying number of frames. Results are read back from the level controller,
 * the window manager and the saved level data.
 */
#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/level/LevelFlow.hpp"
#include "board/score/ScoreManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/PieceKinds.hpp"
#include "ui/EnforceCompletedWindow.hpp"
#include "ui/EnforceFailedWindow.hpp"
#include "ui/EnforceLeaveLevelWindow.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/LevelRunner.hpp"
#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using LevelTest::Core;
using MatchCore::GameState;

namespace {

// Levels played through the windows, with the device's answers to the requests.
class LevelRoundTripTest : public LevelTest::LevelRunner {
protected:
    // The registrations and Init calls come before StartScene::Open, so the start-up finds the
    // types, atlases, windows and player data in place. The second of stepping then lets it run
    // before a test acts.
    LevelRoundTripTest()
        : LevelRunner(MatchCore::RegisterPieceKinds, LevelTest::Bridge::Absent)
    {
        BackendTypes::Register();
        AnalyticsTypes::Register();
        UITypes::Register();
        MatchCore::LevelFlow::Register();
        AtlasManager::Init();
        UIManager::Init();
        PersistantData::InitData();
        // The game's start-up runs first, as it does before a player can tap anything.
        StartScene::Open();
        StepSeconds(1.0);
    }

    // The cast is unchecked, so W must be the class that belongs to key. A null window stays null,
    // and callers that are unsure assert on it.
    template <class W> W* PopUp(EnforceWindows key)
    {
        return static_cast<W*>(UIManager::GetEnforceWindow(key));
    }

    static bool Showing(EnforceWindows key) { return UIManager::EnforceWindowIsShowing(key); }

    static std::string TextOf(UIWindow* window, const char* name)
    {
        Engine::Transform* part = window && window->transform()
            ? TransformExt::FindTransform(*window->transform(), name)
            : nullptr;
        const auto* text = part ? part->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

TEST_F(LevelRoundTripTest, FromThePreparePopUpIntoTheLevelOutOfMovesAndBackToTheMap)
{
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(1, static_cast<int>(Native::LevelPrepareType::Play)));
    auto* prepare = PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow);
    ASSERT_NE(prepare, nullptr);
    prepare->StartLevelButtonClick();
    // The condition is polled while time advances, and the wait fails after 30 seconds. It spans
    // the scene change and the goals pop-up, which must both be over once the board is playing.
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    EXPECT_TRUE(MacroSceneManager::Instance().IsInLevelScene());
    EXPECT_FALSE(Showing(EnforceWindows::LevelPrepareWindow));
    EXPECT_FALSE(Showing(EnforceWindows::EnforcePrePlayWindow));
    ASSERT_NE(UIManager::GetUIWindow(UIWindows::LevelWindow), nullptr);
    EXPECT_TRUE(UIManager::GetUIWindow(UIWindows::LevelWindow)->IsVisible());

    // Out of moves: giving up loses the level and offers it again.
    Core().AddLimit(-Core().Limit());
    // With the limit at 0 this check has no moves left to hand back to the player, so it leads to
    // the out-of-moves pop-up, which needs some time to appear.
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforcePreFailedWindow); }, 15.0));
    PopUp<EnforcePreFailedWindow>(EnforceWindows::EnforcePreFailedWindow)->OnClickCloseBtn();
    EXPECT_EQ(Core().GameState(), GameState::Lose);
    StepFrames(2);
    EXPECT_TRUE(Showing(EnforceWindows::LevelPrepareWindow));
    // The pointer from the start of the test is used again after the window was hidden and
    // reshown, so the test relies on the manager keeping one object for this window.
    EXPECT_EQ(TextOf(prepare, "Text"), "Try again");
    EXPECT_EQ(PersistantData::levelDataDict()[1].failedCount, 1);

    // Closing it inside the level goes back to the main map.
    prepare->CloseBtnClick();
    ASSERT_TRUE(StepUntil([] { return !MacroSceneManager::Instance().IsInLevelScene(); }, 5.0));
    EXPECT_FALSE(Showing(EnforceWindows::LevelPrepareWindow));
}

TEST_F(LevelRoundTripTest, AWonLevelIsSavedAndItsCompletedPopUpShowsTheScore)
{
    MatchCore::Data::LevelAssetData level;
    level.Seed = 7;
    level.LimitValue = 5;
    level.StarNeedScoreList = { 1, 2, 3 };
    // The bottom row holds the starting board's only three R cells, the same number as the goal of
    // 3 below. The B and Y cells alternate, so no other line of three is ready.
    level.Fields.push_back(TestSupport::AsciiBoard({ "BYB", "YBY", "RRR" }));
    level.Fields.back().FillType = static_cast<int>(MatchCore::FillType::FillEmpty);
    LevelTest::AddGoal(level, MatchCore::LevelTargetType::Red, 3);
    const int id = AddLevel(level);
    Start(id);
    // The goals pop-up hands over to the board.
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 10.0));

    // Taking the remaining moves away forces the following check to settle the level. With the
    // goal met, it must end in the completed pop-up and not in the out-of-moves one.
    Core().AddLimit(-Core().Limit());
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforceCompletedWindow); }, 30.0));
    const LevelInfoData& saved = PersistantData::levelDataDict()[id];
    EXPECT_EQ(saved.winCount, 1);
    auto* completed = PopUp<EnforceCompletedWindow>(EnforceWindows::EnforceCompletedWindow);
    EXPECT_EQ(TextOf(completed, "_LevelText"), "Level " + std::to_string(id));
    const int score = MatchCore::ScoreManager::Instance().CurLevelTotalScore();
    // Without this, a score of 0 shown as "0" would pass the text comparison and prove nothing.
    EXPECT_GT(score, 0);
    EXPECT_EQ(TextOf(completed, "_ScoreText"), std::to_string(score));
}

TEST_F(LevelRoundTripTest, TheLeaveLevelPopUpPausesAndLeavingLosesTheAttempt)
{
    ASSERT_TRUE(Play(1));
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceLeaveLevelWindow, {});
    auto* leave = PopUp<EnforceLeaveLevelWindow>(EnforceWindows::EnforceLeaveLevelWindow);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(Core().GameState(), GameState::Pause);
    leave->CloseSelfAndShowLevelWindowAppearAni();
    // Play resumes at once, before the hide animation ends, which is why the window's own state is
    // checked only after the wait.
    EXPECT_EQ(Core().GameState(), GameState::Playing);
    StepSeconds(leave->GetHideAniTime() + 0.05);
    EXPECT_FALSE(Showing(EnforceWindows::EnforceLeaveLevelWindow));

    UIManager::ShowEnforceWindow(EnforceWindows::EnforceLeaveLevelWindow, {});
    leave->LeaveLevelBtnOnClick();
    StepSeconds(leave->GetHideAniTime() + 0.05);
    EXPECT_FALSE(Showing(EnforceWindows::EnforceLeaveLevelWindow));
    EXPECT_TRUE(Showing(EnforceWindows::LevelPrepareWindow));
    // The pop-up was opened twice but left only once, so a count of 1 also shows that cancelling
    // does not cost an attempt.
    EXPECT_EQ(PersistantData::levelDataDict()[1].failedCount, 1);
}

TEST_F(LevelRoundTripTest, TheFailedPopUpRestartsTheLevelInPlaceOnceTheStartIsAccepted)
{
    ASSERT_TRUE(Play(1));
    // One move is spent so that the limit differs from the level's starting value. Otherwise the
    // last check could not tell a restarted level from the old attempt.
    Core().ConsumeLimit();
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceFailedWindow, {});
    auto* failed = PopUp<EnforceFailedWindow>(EnforceWindows::EnforceFailedWindow);
    ASSERT_NE(failed, nullptr);
    failed->StartLevelButtonClick();
    EXPECT_TRUE(Core().GameIsPlaying()) << "nothing before the answer";
    // The old attempt has to stop first. Without this wait, the later wait for play would be met
    // at once by the attempt that is still running.
    ASSERT_TRUE(StepUntil([] { return !Core().GameIsPlaying(); }, 1.0));
    EXPECT_TRUE(StepUntil([] { return !Showing(EnforceWindows::EnforceFailedWindow); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    EXPECT_EQ(Core().Limit(), Core().CurrentLevelData()->LimitValue);
}

TEST_F(LevelRoundTripTest, ANewPlayersDirectEntryGoesThroughTheHiddenSceneTransitionWindow)
{
    HotfixAdapter::EnterLevelWhenNewUser(1);
    UIWindow* transition = UIManager::GetUIWindow(UIWindows::GameLoadingWindow);
    ASSERT_NE(transition, nullptr);
    // The transition window must exist while staying hidden, so the lookup and the visibility are
    // checked separately.
    EXPECT_FALSE(transition->IsVisible());
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    // Calling back() on an empty stack is undefined, so the test stops here if nothing is on it.
    ASSERT_FALSE(UIManager::WindowStack().empty());
    EXPECT_EQ(UIManager::WindowStack().back(), UIWindows::LevelWindow);
    EXPECT_TRUE(UIManager::GetUIWindow(UIWindows::LevelWindow)->IsVisible());
}

} // namespace
