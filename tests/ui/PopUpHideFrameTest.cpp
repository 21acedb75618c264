// A pop-up closed through the interface manager, drawn for real through SDL's offscreen driver.
#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/level/LevelFlow.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/PieceKinds.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace HotfixModule;

namespace {

// When the pop-up is hidden: seconds after it was shown, and whether it is shown again and hidden
// once more while the first close still plays.
struct HideMoment {
    // Becomes the last part of the test's name, so it must be unique among the moments and hold
    // only letters, digits and underscores.
    const char* name;
    double afterShow;
    bool showAgainWhileClosing;
};

// Runs the same scenario once for each HideMoment, with a fresh fixture and start scene each time.
class PopUpHideFrameTest : public LevelTest::LevelRunner, public ::testing::WithParamInterface<HideMoment> {
protected:
    PopUpHideFrameTest()
        : LevelRunner(MatchCore::RegisterPieceKinds, LevelTest::Bridge::Absent, false)
    {
        BackendTypes::Register();
        AnalyticsTypes::Register();
        UITypes::Register();
        MatchCore::LevelFlow::Register();
        AtlasManager::Init();
        UIManager::Init();
        PersistantData::InitData();
        StartScene::Open();
        // Gives the start scene a second to run before a test takes its reference frame.
        StepSeconds(1.0);
    }

    static Engine::Image Frame() { return Engine::RenderSystem::Instance().Backend().ReadFrame(); }
    // Adds up the differences of the three colour channels and ignores alpha. For example (200,
    // 100, 50) against (180, 130, 50) gives 20 + 30 + 0 = 50.
    static int Distance(const Engine::Image::Pixel& a, const Engine::Image::Pixel& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_P(PopUpHideFrameTest, AFrameAfterThePreparePopUpIsHiddenNoLongerShowsIt)
{
    const HideMoment moment = GetParam();
    StepFrames(2);
    // The reference picture has to be taken before the first show, since both pixel checks compare
    // against it.
    const Engine::Image before = Frame();
    const auto show = [] {
        UIManager::ShowEnforceWindow(EnforceWindows::LevelPrepareWindow,
            Native::LevelPrepareWindowArgs(1, static_cast<int>(Native::LevelPrepareType::Play)));
    };
    show();
    StepSeconds(1.0);
    EnforceWindow* prepare = UIManager::GetEnforceWindow(EnforceWindows::LevelPrepareWindow);
    ASSERT_TRUE(prepare && prepare->transform());
    Engine::Transform* panel = TransformExt::FindTransform(*prepare->transform(), "PanelImage");
    ASSERT_TRUE(panel);
    // One pixel is sampled, where the panel's position falls on the screen. It is worked out while
    // the pop-up is open and used again after it has closed.
    const Engine::Vector2 at
        = RenderManager::Instance().UICamera()->WorldToScreenPoint(panel->position()).XY();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    // Proves that the pop-up changes this pixel clearly. Without it the last check would also pass
    // if nothing had ever been drawn.
    ASSERT_GT(Distance(Frame().AtScreen(x, y), before.AtScreen(x, y)), 60) << "the pop-up is drawn";
    UIManager::HideEnforceWindow(EnforceWindows::LevelPrepareWindow);
    // Lets the first close play out, so the round with the chosen moment starts from a closed
    // pop-up that has been shown before.
    StepSeconds(1.0);

    show();
    StepSeconds(moment.afterShow);
    UIManager::HideEnforceWindow(EnforceWindows::LevelPrepareWindow);
    // The second show comes two frames into the first close and is itself cut short two frames
    // later, so two closes overlap. The pop-up must still end up hidden.
    if (moment.showAgainWhileClosing) {
        StepFrames(2);
        show();
        StepFrames(2);
        UIManager::HideEnforceWindow(EnforceWindows::LevelPrepareWindow);
    }
    StepSeconds(1.0);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow));
    // The limit is 30 and not 0, so the map may differ a little from the reference frame, yet it
    // stays well under the 60 that marks an open pop-up.
    EXPECT_LT(Distance(Frame().AtScreen(x, y), before.AtScreen(x, y)), 30) << "the map shows through again";
}

INSTANTIATE_TEST_SUITE_P(Moments, PopUpHideFrameTest,
    ::testing::Values(HideMoment { "Open", 1.0, false }, HideMoment { "Opening", 0.1, false },
        HideMoment { "AtOnce", 0.0, false }, HideMoment { "ShownAgainWhileClosing", 1.0, true }),
    [](const ::testing::TestParamInfo<HideMoment>& info) { return std::string(info.param.name); });

} // namespace
