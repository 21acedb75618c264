/*
 * Feeds pointer events straight into the shared pointer input and checks what a game would read
 * back in the same frame. Send takes effect at once, without a frame step, while EndFrame runs the
 * end-of-frame hooks that drop the down and up flags, the event list and finished touches. A test
 * therefore reads its results before calling EndFrame and checks what survives after it.
 */
#include "engine/input/PointerInput.hpp"

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::PointerEvent;
using Engine::PointerInput;
using Engine::TouchPhase;
using Kind = PointerEvent::Kind;

class PointerInputTest : public ::testing::Test {
protected:
    void Send(Kind kind, float x, float y, int id = PointerInput::kPrimary)
    {
        input.Inject(PointerEvent { kind, { x, y }, id });
    }
    void EndFrame() { Engine::FrameHooks::Instance().Run(Engine::FramePhase::EndOfFrame); }

    // Declared before the reference below, so the runtime is already up when Instance() is first
    // called.
    Engine::Runtime rt;
    PointerInput& input = PointerInput::Instance();
};

TEST_F(PointerInputTest, PressDragReleaseOverFrames)
{
    Send(Kind::Press, 10, 20);
    EXPECT_TRUE(input.GetButtonDown(0));
    EXPECT_TRUE(input.GetButton(0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EndFrame();

    EXPECT_FALSE(input.GetButtonDown(0));
    EXPECT_TRUE(input.GetButton(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    Send(Kind::Drag, 15, 30);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the last known position: (10, 20) to (15, 30) gives (5, 10).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Engine::Vector2 { 5, 10 }));
    EndFrame();

    Send(Kind::Release, 16, 31);
    EXPECT_TRUE(input.GetButtonUp(0));
    EXPECT_FALSE(input.GetButton(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.FrameEvents().size(), 1u);
    EndFrame();

    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.FrameEvents().empty());
    // The position outlives the touch and stays where the pointer was released.
    EXPECT_EQ(input.Position(), (Engine::Vector2 { 16, 31 }));
}

TEST_F(PointerInputTest, WorldPositionGoesThroughTheCamera)
{
    Engine::GameObject* eye = Engine::SceneGraph::Instance().CreateGameObject("Main Camera");
    eye->transform().SetPosition({ 10.f, 20.f, -10.f });
    auto* camera = eye->AddComponent<Engine::Camera>(); // orthographic size 5: 1920 px are 10 units
    // At 192 pixels per unit this is 1 unit right of the screen centre (540, 960) and 0.5 below
    // it, so a camera at (10, 20) sees (11, 19.5).
    Send(Kind::Press, 540 + 192, 960 - 96);
    Engine::Vector2 world = input.WorldPosition(*camera);
    EXPECT_NEAR(world.x, 11.f, 1e-4f);
    EXPECT_NEAR(world.y, 19.5f, 1e-4f);
}

TEST_F(PointerInputTest, PressAndReleaseInOneFrameReportBoth)
{
    Send(Kind::Press, 1, 1);
    Send(Kind::Release, 1, 1);
    EXPECT_TRUE(input.GetButtonDown(0));
    EXPECT_TRUE(input.GetButtonUp(0));
    EXPECT_FALSE(input.GetButton(0));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(PointerInputTest, StrayEventsAreIgnoredAndARepeatedPressIsADrag)
{
    // With no press before them, both events are dropped before they reach the frame's list.
    Send(Kind::Drag, 5, 5);
    Send(Kind::Release, 5, 5);
    EXPECT_TRUE(input.FrameEvents().empty());
    EXPECT_FALSE(input.GetButtonUp(0));

    Send(Kind::Press, 1, 1);
    EndFrame();
    // Pointer 0 is still held, so this press is recorded as a drag and raises no second
    // button-down.
    Send(Kind::Press, 2, 2);
    ASSERT_EQ(input.FrameEvents().size(), 1u);
    EXPECT_EQ(input.FrameEvents()[0].kind, Kind::Drag);
    EXPECT_FALSE(input.GetButtonDown(0));
}

TEST_F(PointerInputTest, SecondaryButtonIsNoTouchAndPointersAreSeparate)
{
    Send(Kind::Press, 3, 3, PointerInput::kSecondary);
    Send(Kind::Press, 7, 7, 2);
    EXPECT_TRUE(input.GetButtonDown(PointerInput::kSecondary));
    EXPECT_FALSE(input.GetButton(PointerInput::kPrimary));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
}

} // namespace
