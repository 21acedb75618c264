/*
 * Drives single windows over a running level by hand, without the game's start-up or a scene
 * change. The constructor caches the tables and registers the types, and StartLevel1 puts the
 * level controller into its goals state. Each test then shows a window, through HotfixAdapter or
 * UIManager, and steps simulated time to see what the window does to the controller, the coin
 * balance or the message bus. Messages named to Record collect in events, which the tests compare
 * as a whole list, so an extra or repeated message fails too.
 */
#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/data/StartLevelData.hpp"
#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BoardTemplateTypes.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/Text.hpp"
#include "frame/data/ContinueGameItemDataSet.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/LevelWindowUIPosArgs.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/PieceKinds.hpp"
#include "support/EngineFixture.hpp"
#include "support/ShippedTables.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/LevelWindow.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HotfixModule;
using MatchCore::GameState;

namespace {

using TestSupport::ShippedTable;

// The interface layer over a running level controller on the shipped level 1.
class LevelFlowWindowsTest : public TestSupport::EngineFixture {
protected:
    LevelFlowWindowsTest()
    {
        MatchCore::RegisterBoardTemplateTypes(Engine::ComponentFactory::Instance());
        MatchCore::RegisterPieceKinds();
        using GameDataModule::GameDataManager;
        AtlasManager::Init();
        // The out-of-moves test reads its price and step from ContinueGameItemDataSet through
        // GetBaseDataSet, so that table belongs in this list.
        for (const char* table :
            { "LevelDataSet", "ContinueGameItemDataSet", "NormalConstantDataSet", "ConstantDataSet" })
            GameDataManager::CacheDataSet(table, ShippedTable(table));
        GameDataManager::CacheBaseSets();
        BackendTypes::Register();
        AnalyticsTypes::Register();
        UITypes::Register();
        UIManager::Init();
        // The pump that runs the windows' frames.
        HotfixLaunch::Start();
        HotfixRuntimeLauncher::Instance();
    }

    void TearDown() override
    {
        // The level controller is reached through Instance() and not owned by the fixture, so the
        // level is cleared here, before the base class tears down, and cannot carry over into the
        // next test.
        MatchCore::CoreManager::Instance().ClearLevel();
        EngineFixture::TearDown();
    }

    // Level 1 up to its goals pop-up.
    MatchCore::CoreManager& StartLevel1()
    {
        // InitLevel gets the address of a local, which stays valid until both calls below have run
        // and ends with this function.
        MatchCore::StartLevelData data;
        data.LevelID = 1;
        auto& core = MatchCore::CoreManager::Instance();
        core.InitLevel(&data);
        core.StartLevel();
        return core;
    }

    // Appends one entry to events for each broadcast of the message. The lambda keeps the raw
    // pointer, so pass a string that outlives the listener, such as a GameEvent constant.
    void Record(const char* message)
    {
        Engine::MessageBus::Instance().AddListener(message, [this, message](const std::any& payload) {
            std::string entry = message;
            // The pointer form of any_cast gives null instead of throwing when the payload is not
            // a bool. A bool payload yields "Name true" or "Name false", and another payload just
            // "Name".
            if (const bool* flag = std::any_cast<bool>(&payload))
                entry += *flag ? " true" : " false";
            events.push_back(entry);
        });
    }

    // The text of the window's part `name`.
    static std::string TextOf(UIWindow* window, const char* name)
    {
        Engine::Transform* part = window && window->transform()
            ? TransformExt::FindTransform(*window->transform(), name)
            : nullptr;
        const auto* text = part ? part->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    std::vector<std::string> events;
};

TEST_F(LevelFlowWindowsTest, TheGoalsPopUpFillsTheBoardWhenItsTimeIsUp)
{
    auto& core = StartLevel1();
    ASSERT_EQ(core.GameState(), GameState::ShowLevelTarget);
    HotfixAdapter::ShowEnforceWindow(static_cast<int>(EnforceWindows::EnforcePrePlayWindow), {});
    ASSERT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforcePrePlayWindow));

    // The two steps bracket the pop-up's life: it must still hold the state after one second and
    // have released it by the second one.
    StepSeconds(1.0);
    EXPECT_EQ(core.GameState(), GameState::ShowLevelTarget);
    StepSeconds(1.0);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforcePrePlayWindow));
    EXPECT_NE(core.GameState(), GameState::ShowLevelTarget);
}

TEST_F(LevelFlowWindowsTest, TheWordsPopUpReportsSuccessWhenItHides)
{
    Record(Native::GameEvent::PopupWordsWindowOnHide);
    HotfixAdapter::ShowEnforceWindow(
        static_cast<int>(EnforceWindows::EnforcePopupWordsWindow), std::string("Completed"));
    // Hiding has to fall between 0.9 and 1.1 seconds: no message at the first mark, exactly one
    // with a true flag at the second.
    StepSeconds(0.9);
    EXPECT_TRUE(events.empty());
    StepSeconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string> { "PopupWordsWindowOnHide true" }));
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforcePopupWordsWindow));
}

TEST_F(LevelFlowWindowsTest, OutOfMovesBuysMovesWithCoinsOrGivesUp)
{
    auto& core = StartLevel1();
    core.ChangeGameState(GameState::FillEmpty);
    // Leaving the goals state for FillEmpty sets the board going, and three seconds give it time
    // to settle before the test forces PreLose.
    StepSeconds(3.0);
    PersistantData::coin(1000);
    // AddLimit takes a change and not a new value, so adding the negative of the current limit
    // brings it to exactly 0, for example 20 + (-20).
    core.AddLimit(-core.Limit());
    core.ChangeGameState(GameState::PreLose);
    HotfixAdapter::ShowEnforceWindow(static_cast<int>(EnforceWindows::EnforcePreFailedWindow), {});
    auto* window = static_cast<EnforcePreFailedWindow*>(
        UIManager::GetEnforceWindow(EnforceWindows::EnforcePreFailedWindow));
    ASSERT_NE(window, nullptr);

    // The first continuation of the shipped table, paid once the spend is acknowledged.
    const auto& first
        = GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ContinueGameItemDataSet>()
              .ContinueGameItemDataList.front();
    window->OnClickPayCoinBtn();
    // The click alone must not grant moves. They arrive with the payment's answer, which the next
    // frame delivers, so this check has to come before StepFrames.
    EXPECT_EQ(core.Limit(), 0);
    StepFrames(1);
    EXPECT_EQ(PersistantData::coin(), 1000 - first.cost);
    EXPECT_EQ(core.Limit(), first.step);
    EXPECT_EQ(core.GameState(), GameState::Playing);
    // Play resumes while the window is still running its hide animation, so visibility is checked
    // again only after GetHideAniTime and a small margin.
    EXPECT_TRUE(window->IsVisible()) << "closing";
    StepSeconds(window->GetHideAniTime() + 0.05);
    EXPECT_FALSE(window->IsVisible());

    // The purchase left first.step moves, so they are drained again before the second branch,
    // giving up, can start from PreLose with no moves.
    core.AddLimit(-core.Limit());
    core.ChangeGameState(GameState::PreLose);
    HotfixAdapter::ShowEnforceWindow(static_cast<int>(EnforceWindows::EnforcePreFailedWindow), {});
    window->OnClickCloseBtn();
    EXPECT_EQ(core.GameState(), GameState::Lose);
}

TEST_F(LevelFlowWindowsTest, TheHudFollowsTheLevelAndReportsItsMovesPanel)
{
    Record(Native::GameEvent::GetLevelWindowWorldPosAck);
    auto& core = StartLevel1();
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    UIWindow* hud = UIManager::GetUIWindow(UIWindows::LevelWindow);
    ASSERT_NE(hud, nullptr);
    // Sent by the test itself, and only once the HUD exists, so that there is a window to receive
    // it.
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LevelLoadEnd);
    EXPECT_EQ(TextOf(hud, "LevelNumberText"), "LV.1");
    // The counter may roll up to its value, so the text is read only after the roll has had time
    // to end.
    StepSeconds(0.55);
    EXPECT_EQ(TextOf(hud, "LevelLimitText"), std::to_string(core.Limit()));
    Engine::Transform* goals = TransformExt::FindTransform(*hud->transform(), "TargetList");
    ASSERT_NE(goals, nullptr);
    ASSERT_FALSE(TransformExt::GetChildren(*goals).empty());
    EXPECT_TRUE(TransformExt::GetChildren(*goals).front()->gameObject().activeSelf());
    core.AddLimit(-3);
    StepFrames(4);
    EXPECT_EQ(TextOf(hud, "LevelLimitText"), std::to_string(core.Limit()));
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetLevelWindowWorldPosReq);
    // The answer's payload is not a bool, so the entry is the bare name. A single entry also shows
    // that nothing was reported before the request.
    EXPECT_EQ(events, (std::vector<std::string> { "GetLevelWindowWorldPosAck" }));
}

TEST_F(LevelFlowWindowsTest, TheMovesCounterCountsUpLargeChangesAndShowsOneAtOnce)
{
    auto& core = StartLevel1();
    // Adding the difference sets the limit to exactly 25 whatever the level's own limit is, which
    // fixes the numbers used below.
    core.AddLimit(25 - core.Limit());
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    UIWindow* hud = UIManager::GetUIWindow(UIWindows::LevelWindow);
    ASSERT_NE(hud, nullptr);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UpdateLevelLimit);
    EXPECT_EQ(TextOf(hud, "LevelLimitText"), "0");
    StepSeconds(0.25);
    const int midway = std::stoi(TextOf(hud, "LevelLimitText"));
    // After a quarter of a second the text must lie between 6 and 19, so it has left 0 without
    // jumping to 25. The next 0.3 seconds bring it to the end.
    EXPECT_GT(midway, 5);
    EXPECT_LT(midway, 20);
    StepSeconds(0.3);
    EXPECT_EQ(TextOf(hud, "LevelLimitText"), "25");

    core.AddLimit(-1);
    EXPECT_EQ(TextOf(hud, "LevelLimitText"), "24") << "a move shows at once";
    core.AddLimit(5);
    // From 24 the five added moves lead to 29. Shortly after the change the text must still be
    // below that, and half a second later it must be there.
    StepSeconds(0.05);
    EXPECT_LT(std::stoi(TextOf(hud, "LevelLimitText")), 29) << "bought moves count up";
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(hud, "LevelLimitText"), "29");
}

} // namespace
