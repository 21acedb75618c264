// The guide overlay's pieces: lit-square shapes, board-to-interface mapping, the dim fade, the
// swiping hand and the guide button.
#include "map/guide/LevelMaskManager.hpp"
#include "engine/core/Vector2Int.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using Shape = LevelMaskManager::MaskShape;
using Type = LevelMaskManager::SquareMaskType;

namespace {

// Sets up the interface without any level, so the overlay is tested through its own calls and
// there is no board for it to light.
class LevelMaskManagerTest : public TestSupport::EngineFixture {
protected:
    LevelMaskManagerTest()
    {
        AtlasManager::Init();
        UITypes::Register();
        UIManager::Init();
    }
    // Reads the dim layer's current opacity, which is how the tests follow a fade from outside.
    static float Alpha()
    {
        return LevelMaskManager::Instance().DimLayer()->GetComponent<Engine::UI::Image>()->color().a;
    }
};

// A plain TEST without the fixture: ShapeFor works from its two arguments alone and needs no
// engine.
TEST(LevelMaskShapes, EachLitSquareTakesTheShapeItsNeighboursInTheListGiveIt)
{
    const std::vector<Engine::Vector2Int> line { { 0, 0 }, { 1, 0 }, { 2, 0 } };
    // The two outer squares touch only diagonally, and diagonals do not count: (0, 1) has the
    // corner as its one neighbour and so takes the shape of a line's end.
    const std::vector<Engine::Vector2Int> ell { { 0, 1 }, { 0, 0 }, { 1, 0 } }; // corner (0, 0)
    struct Case {
        Engine::Vector2Int square;
        std::vector<Engine::Vector2Int> list;
        Shape shape;
    };
    // With no neighbour the shape is All, with one it is Top turned by the side the neighbour is
    // on, and with two opposite ones or three it is None. Two at a right angle give LeftTop, where
    // a neighbour at x - 1 makes the third value -1 and one at y + 1 the fourth. For (1, 1) with
    // (0, 1) and (1, 2) both are -1.
    const std::vector<Case> cases {
        { { 3, 3 }, { { 3, 3 } }, { Type::All, 0.f, 1.f, 1.f } },
        { { 0, 0 }, line, { Type::Top, 90.f, 1.f, 1.f } },
        { { 2, 0 }, line, { Type::Top, -90.f, 1.f, 1.f } },
        { { 1, 0 }, line, { Type::None, 0.f, 1.f, 1.f } },
        { { 0, 0 }, ell, { Type::LeftTop, 0.f, 1.f, -1.f } },
        { { 0, 1 }, ell, { Type::Top, 0.f, 1.f, 1.f } },
        { { 1, 0 }, ell, { Type::Top, -90.f, 1.f, 1.f } },
        { { 1, 1 }, { { 1, 1 }, { 0, 1 }, { 1, 0 } }, { Type::LeftTop, 0.f, -1.f, 1.f } },
        { { 1, 1 }, { { 1, 1 }, { 0, 1 }, { 1, 2 } }, { Type::LeftTop, 0.f, -1.f, -1.f } },
        { { 1, 1 }, { { 1, 1 }, { 2, 1 }, { 1, 0 } }, { Type::LeftTop, 0.f, 1.f, 1.f } },
        { { 1, 1 }, { { 1, 1 }, { 2, 1 }, { 1, 0 }, { 1, 2 } }, { Type::None, 0.f, 1.f, 1.f } },
        { { 5, 5 }, line, { Type::All, 0.f, 1.f, 1.f } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelMaskManager::ShapeFor(c.square, c.list), c.shape) << c.square.x << "," << c.square.y;
}

TEST_F(LevelMaskManagerTest, BoardPointsMapThroughTheRatioOfTheCamerasAndOffBoardSquaresAreLoggedAndLeftOut)
{
    Engine::Camera* main = RenderManager::Instance().MainCamera();
    Engine::Camera* ui = RenderManager::Instance().UICamera();
    main->transform().SetPosition({ 2.f, 1.f, -10.f });
    main->orthographicSize = 10.f;
    ui->transform().SetPosition({ 0.f, 0.f, -10.f });
    ui->orthographicSize = 5.f;
    // The offset from the board camera is scaled by the ratio of the two camera sizes, 5 / 10. For
    // x that is (6 - 2) * 0.5 = 2, for y (-3 - 1) * 0.5 = -2; the interface camera stands at the
    // origin and adds nothing.
    const Engine::Vector3 p = LevelMaskManager::BoardToOverlay({ 6.f, -3.f, 0.f });
    EXPECT_FLOAT_EQ(p.x, 2.f);
    EXPECT_FLOAT_EQ(p.y, -2.f);

    TestSupport::LogCapture log;
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.ShowLightSquare({ { 99, 99 } });
    mask.ShowHand({ { 99, 99 } });
    EXPECT_TRUE(mask.LitSquares().empty());
    EXPECT_FALSE(mask.Hand()->activeSelf());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "(99, 99)", "not on the board" }));
}

TEST_F(LevelMaskManagerTest, ShowingTheDimLayerDuringItsFadeOutFadesInAgainFromZero)
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    mask.SetMaskShowHide(true);
    StepSeconds(0.6);
    EXPECT_NEAR(Alpha(), LevelMaskManager::DIM_ALPHA, 1e-4);
    mask.SetMaskShowHide(false);
    // Stops part of the way through the fade-out, with the layer still partly visible.
    StepSeconds(0.2);
    EXPECT_LT(Alpha(), LevelMaskManager::DIM_ALPHA);
    mask.SetMaskShowHide(true);
    // Read before any frame is stepped: showing again sets the opacity to zero at once and does
    // not carry on from the value the fade-out had reached.
    EXPECT_EQ(Alpha(), 0.f);
    StepSeconds(0.6);
    EXPECT_NEAR(Alpha(), LevelMaskManager::DIM_ALPHA, 1e-4);
    // Switching the layer off belongs to the end of a fade-out. If the cancelled one still
    // finished, it would hide the layer that has just been shown again, so this is checked after
    // its time has passed.
    EXPECT_TRUE(mask.DimLayer()->activeSelf()) << "the cancelled fade-out hides nothing";
    mask.SetMaskShowHide(false);
    StepSeconds(0.6);
    EXPECT_FALSE(mask.DimLayer()->activeSelf());
}

TEST_F(LevelMaskManagerTest, TheSwipingHandJumpsBackAfterEachCycleUntilHidden)
{
    LevelMaskManager& mask = LevelMaskManager::Instance();
    // The checks follow one running clock: at 0.2 s the hand still rests on the start, at 0.8 s it
    // is between the two points, and at 1.3 s it is back near the start.
    mask.ShowSliderHand({ 0.f, 0.f }, { 2.f, 0.f });
    Engine::Transform& hand = mask.Hand()->transform();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hand.position().x, 0.f) << "the pause before the swipe";
    StepSeconds(0.6);
    EXPECT_GT(hand.position().x, 0.5f);
    EXPECT_LT(hand.position().x, 2.f);
    StepSeconds(0.5); // 1.3 s: the second cycle has begun from the first square
    EXPECT_LT(hand.position().x, 0.1f);
    // Brings the clock to 3.86 s, several cycles in, where the hand must still be showing because
    // nothing but HideHand ends the swiping.
    StepSeconds(2.56);
    EXPECT_TRUE(mask.Hand()->activeSelf());
    mask.HideHand();
    EXPECT_FALSE(mask.Hand()->activeSelf());
    // Neither an empty list nor three squares bring the hand back.
    mask.ShowHand({});
    mask.ShowHand({ { 0, 0 }, { 1, 0 }, { 2, 0 } });
    EXPECT_FALSE(mask.Hand()->activeSelf());
}

TEST_F(LevelMaskManagerTest, TheFullScreenGuideButtonIsCentredOnTheInterfaceCameraAndScreenSized)
{
    // Moved away from the origin, so a button simply left at (0, 0) would fail the position checks
    // below.
    RenderManager::Instance().UICamera()->transform().SetPosition({ 3.f, 4.f, -10.f });
    LevelMaskManager& mask = LevelMaskManager::Instance();
    int pressed = 0;
    mask.SetGuideButtonFullScreen([&pressed] { ++pressed; });
    Engine::GameObject* button = mask.GuideButton();
    ASSERT_TRUE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform().position().x, 3.f);
    EXPECT_FLOAT_EQ(button->transform().position().y, 4.f);
    const Engine::Vector2 screen = Engine::RenderSystem::Instance().ScreenSize();
    // The size is compared exactly, as the button takes the screen's width and height unchanged.
    const Engine::Vector2 size = button->GetComponent<Engine::UI::RectTransform>()->sizeDelta();
    EXPECT_EQ(size.x, screen.x);
    EXPECT_EQ(size.y, screen.y);
    mask.HideGuideButton();
    EXPECT_FALSE(button->activeSelf());
}

} // namespace
