/*
 * Tests how the map camera scrolls: the damping of a move past a bound, a mouse drag and the glide
 * after it, the block on dragging while a pop-up is open, and the clamping of a placed camera. The
 * fixture gives the MapMoveControl singleton wide bounds; a test then sends pointer events or bus
 * messages and compares the UI camera's height before and after. Pointer() steps one frame after
 * each event, so the height can be read directly afterwards.
 */
#include "map/MapMoveControl.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/RenderManager.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace HotfixModule;

namespace {

TEST(MapRubberBand, DampsMovesPastTheBoundsAndStopsOneUnitBelowTheBottom)
{
    struct Case {
        float delta, top, bottom, expected;
    };
    // A view 10 units tall between the bounds 10 (top) and 0 (bottom).
    const float damping = 10.f * (1.f - 1.f / 1.055f); // one unit past a bound
    // In the second row a move of 1 takes the top from 10 to 11, one unit past the bound, and 1 -
    // 0.521 = 0.479 of it is left. A move of -1 shrinks to -0.479 in the same way, while -1.5
    // would put the bottom at -1.5 and is cut to nothing.
    const Case cases[] = {
        { 0.5f, 5.f, -5.f + 5.f, 0.5f }, // inside the bounds nothing changes
        { 1.f, 10.f, 0.f, 1.f - damping },
        { -1.f, 10.f, 0.f, -1.f + damping },
        { -1.5f, 10.f, 0.f, 0.f }, // more than one unit below the bottom bound
        { 0.f, 10.f, 0.f, 0.f },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MapMoveControl::CorrectDelta(c.delta, c.top, c.bottom, 10.f, 0.f, 1.f), c.expected, 1e-4f)
            << c.delta;
    EXPECT_NEAR(damping, 0.521f, 1e-3f);
}

class MapMoveControlTest : public TestSupport::EngineFixture {
protected:
    MapMoveControlTest()
    {
        camera = RenderManager::Instance().UICamera();
        main = RenderManager::Instance().MainCamera();
        scroll().Init();
        // Bounds this far apart keep the drags and glides clear of the damping; the test about
        // bounds sets its own.
        scroll().SetBound(1000.f, -1000.f);
        scroll().SetMainWindowShowState(true);
        Engine::MessageBus::Instance().AddListener(
            Native::GameEvent::UICameraWillBeMove, [this](const std::any&) { ++announced; });
    }

    static MapMoveControl& scroll() { return MapMoveControl::Instance(); }
    float CameraY() const { return camera->gameObject().transform().position().y; }
    // The world height of a screen point as the main camera sees it.
    float WorldY(Engine::Vector2 screen) const
    {
        return main->ScreenToWorldPoint({ screen.x, screen.y, 0.f }).y;
    }

    void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 at)
    {
        Engine::PointerInput::Instance().Inject({ kind, at, Engine::PointerInput::kPrimary });
        StepFrames(1);
    }

    Engine::Camera* camera = nullptr;
    Engine::Camera* main = nullptr;
    int announced = 0;
};

TEST_F(MapMoveControlTest, AMouseDragMovesTheCameraByHalfThePointerAndThenGlidesToAStop)
{
    ASSERT_TRUE(camera && main);
    const Engine::Vector2 from { 540.f, 900.f };
    const Engine::Vector2 to { 540.f, 1300.f };
    const float start = CameraY();
    Pointer(Engine::PointerEvent::Kind::Press, from);
    Pointer(Engine::PointerEvent::Kind::Drag, to);
    const float moved = CameraY() - start;
    // Taking from minus to gives the camera's move the opposite sign to the pointer's, at half the
    // distance in world units.
    EXPECT_NEAR(moved, (WorldY(from) - WorldY(to)) * 0.5f, 1e-3f);
    EXPECT_GT(announced, 0);
    Pointer(Engine::PointerEvent::Kind::Release, to);
    const float released = CameraY();
    StepFrames(5);
    const float glide = CameraY() - released;
    // A glide of zero has no useful sign, so this is checked before the directions are compared.
    EXPECT_NE(glide, 0.f);
    EXPECT_EQ(std::signbit(glide), std::signbit(moved)); // it keeps going the same way
    StepFrames(600);
    EXPECT_LT(std::fabs(scroll().Velocity().y), 1e-4f);
    const float rest = CameraY();
    StepFrames(5);
    EXPECT_FLOAT_EQ(CameraY(), rest);
}

TEST_F(MapMoveControlTest, NoDragStartsWhileAPopUpIsOpen)
{
    ASSERT_TRUE(camera);
    auto& bus = Engine::MessageBus::Instance();
    bus.Broadcast(Native::GameEvent::EnforceWindowShow, std::string("EnforceSettingWindow"));
    EXPECT_FALSE(scroll().isCanDrag());
    const float start = CameraY();
    Pointer(Engine::PointerEvent::Kind::Press, { 540.f, 900.f });
    Pointer(Engine::PointerEvent::Kind::Drag, { 540.f, 1300.f });
    // The gesture ends before the pop-up closes, so no press is left over once dragging is allowed
    // again.
    Pointer(Engine::PointerEvent::Kind::Release, { 540.f, 1300.f });
    EXPECT_FLOAT_EQ(CameraY(), start);
    bus.Broadcast(Native::GameEvent::EnforceWindowHide, std::string("EnforceSettingWindow"));
    EXPECT_TRUE(scroll().isCanDrag());
}

TEST_F(MapMoveControlTest, PlacingTheCameraKeepsTheViewInsideTheBounds)
{
    ASSERT_TRUE(camera);
    const float size = camera->orthographicSize;
    // orthographicSize is half the height of the view, so the top edge lies at CameraY() + size.
    // Asked for 100 the camera stops at 20 - size, and asked for -100 it stops at size.
    scroll().SetBound(20.f, 0.f);
    scroll().SetCameraPos(0.f, 100.f);
    EXPECT_FLOAT_EQ(CameraY() + size, 20.f);
    scroll().SetCameraPos(0.f, -100.f);
    EXPECT_FLOAT_EQ(CameraY() - size, 0.f);
    // A map shorter than the view: the top bound wins.
    scroll().SetBound(size, 0.f);
    // The view is 2 * size tall and the map only size, so both edges cannot fit. The camera ends
    // at y = 0, which leaves the bottom edge at -size, below the lower bound.
    scroll().SetCameraPos(0.f, 100.f);
    EXPECT_FLOAT_EQ(CameraY() + size, size);
}

} // namespace
