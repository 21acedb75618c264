/*
 * Checks what the in-level HUD and the prepare pop-up show for the goals, and whether the HUD's
 * top part hides and returns around a loss. Enter takes a level through the prepare pop-up until
 * the board is playing. Part and ShownGoalCounts then look objects up by name in the current
 * window on every call, so no pointer to a HUD part is kept across a restart. Two tests build
 * their own levels, so that the expected sums follow from the goals added there.
 */
#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/level/LevelFlow.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/PieceKinds.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/LevelPrepareWindow.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/LevelRunner.hpp"
#include "support/PieceBoard.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using LevelTest::Core;
using MatchCore::LevelTargetType;

namespace {

// The in-level HUD over levels played through the real windows.
class LevelWindowHudTest : public LevelTest::LevelRunner {
protected:
    // The setup order matters: types, managers and player data first, then the start scene, then a
    // second for the start-up to run.
    LevelWindowHudTest()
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

    // Into the level as the player goes: the prepare pop-up's start, the scene change, the HUD.
    bool Enter(int levelID)
    {
        // Returns false both when the prepare window cannot be found and when play has not begun
        // within 30 seconds, so callers assert on the result.
        UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
            Native::LevelPrepareWindowArgs(levelID, static_cast<int>(Native::LevelPrepareType::Play)));
        auto* prepare = static_cast<LevelPrepareWindow*>(
            UIManager::GetEnforceWindow(EnforceWindows::LevelPrepareWindow));
        if (!prepare)
            return false;
        prepare->StartLevelButtonClick();
        return StepUntil([] { return Core().GameIsPlaying(); }, 30.0);
    }

    static Engine::GameObject* Part(const char* name)
    {
        UIWindow* hud = UIManager::GetUIWindow(UIWindows::LevelWindow);
        Engine::Transform* part
            = hud && hud->transform() ? TransformExt::FindTransform(*hud->transform(), name) : nullptr;
        return part ? &part->gameObject() : nullptr;
    }

    // The shown goal icons under the window's `list` (the HUD's by default): each one's count
    // text, in order.
    static std::vector<std::string> ShownGoalCounts(
        UIWindow* window = nullptr, const char* list = "TargetList")
    {
        // A null window stands for the HUD, also when it comes from a lookup that found nothing. A
        // missing list gives an empty result, the same as a list with no shown icons.
        std::vector<std::string> counts;
        if (!window)
            window = UIManager::GetUIWindow(UIWindows::LevelWindow);
        Engine::Transform* found = window && window->transform()
            ? TransformExt::FindTransform(*window->transform(), list)
            : nullptr;
        if (!found)
            return counts;
        for (Engine::Transform* icon : TransformExt::GetChildren(*found)) {
            // Inactive icons are passed over, so the result holds only what a player sees.
            if (!icon->gameObject().activeSelf())
                continue;
            Engine::Transform* count = TransformExt::FindTransform(*icon, "CountText");
            const auto* text = count ? count->gameObject().GetComponent<Engine::UI::Text>() : nullptr;
            // An icon without a count text still adds an entry, so the number of entries matches
            // the number of shown icons and the later ones keep their places.
            counts.push_back(text ? text->text() : "<none>");
        }
        return counts;
    }
};

TEST_F(LevelWindowHudTest, EveryGoalKindHasAnIconAndAKindOnTwoBoardsShowsOnceWithItsSum)
{
    MatchCore::Data::LevelAssetData level;
    level.Seed = 3;
    level.LimitValue = 20;
    // Each row is the one above shifted by a cell, so no two neighbours in a row or column are
    // alike. No line is ready to match and lower the counts before they are read.
    level.Fields.push_back(TestSupport::AsciiBoard({ "RBYG", "BYGP", "YGPR", "GPRB" }));
    level.Fields.push_back(TestSupport::AsciiBoard({ "RBYG", "BYGP", "YGPR", "GPRB" }));
    for (const auto kind : { LevelTargetType::Red, LevelTargetType::Blue, LevelTargetType::Yellow,
             LevelTargetType::Green, LevelTargetType::Purple })
        LevelTest::AddGoal(level, kind, 10);
    // A second goal of a kind already present, on the other board. Six goals must give five icons,
    // with red first at 10 + 5 = 15 and the other four at 10.
    LevelTest::AddGoal(level, LevelTargetType::Red, 5, 1);
    ASSERT_TRUE(Enter(AddLevel(level)));
    EXPECT_EQ(ShownGoalCounts(), (std::vector<std::string> { "15", "10", "10", "10", "10" }));
}

TEST_F(LevelWindowHudTest, ThePreparePopUpSumsEachGoalKindOverTheLevelsBoards)
{
    MatchCore::Data::LevelAssetData level;
    level.LimitValue = 20;
    for (int board = 0; board < 3; ++board)
        level.Fields.push_back(TestSupport::AsciiBoard({ "RBY", "BYR", "YRB" }));
    LevelTest::AddGoal(level, LevelTargetType::Red, 10, 0);
    LevelTest::AddGoal(level, LevelTargetType::Red, 5, 1);
    LevelTest::AddGoal(level, LevelTargetType::Blue, 4, 2);
    const int id = AddLevel(level);
    UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
        Native::LevelPrepareWindowArgs(id, static_cast<int>(Native::LevelPrepareType::Play)));
    // The counts are read right after the window is shown, with no frame stepped and the level not
    // entered. Red adds up over two boards to 10 + 5 = 15, and blue stands alone with 4 from the
    // third.
    EXPECT_EQ(ShownGoalCounts(UIManager::GetEnforceWindow(EnforceWindows::LevelPrepareWindow), "_TargetList"),
        (std::vector<std::string> { "15", "4" }));
}

TEST_F(LevelWindowHudTest, TryingAgainAfterALossPlaysTheLevelWithItsHudShown)
{
    ASSERT_TRUE(Enter(1));
    // The part is asserted once here because the later checks use Part's result without testing it
    // for null.
    ASSERT_NE(Part("_Top"), nullptr);
    Core().AddLimit(-Core().Limit());
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil(
        [] { return UIManager::EnforceWindowIsShowing(EnforceWindows::EnforcePreFailedWindow); }, 15.0));
    EXPECT_FALSE(Part("_Top")->activeSelf()) << "the out-of-moves pop-up covers the HUD";
    static_cast<EnforcePreFailedWindow*>(UIManager::GetEnforceWindow(EnforceWindows::EnforcePreFailedWindow))
        ->OnClickCloseBtn();
    // The prepare pop-up follows the loss after some frames, so the test waits for it before
    // pressing start a second time.
    ASSERT_TRUE(
        StepUntil([] { return UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow); }, 5.0));

    static_cast<LevelPrepareWindow*>(UIManager::GetEnforceWindow(EnforceWindows::LevelPrepareWindow))
        ->StartLevelButtonClick();
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    // activeInHierarchy also needs every ancestor to be active, so it fails if the part is
    // switched on inside a HUD that is still hidden. activeSelf would miss that.
    EXPECT_TRUE(Part("_Top")->activeInHierarchy());
    EXPECT_FALSE(ShownGoalCounts().empty());
}

} // namespace
