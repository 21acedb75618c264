#include "engine/window/Window.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/render/RenderSystem.hpp"

#include "support/TempFolder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(Window, LetterboxFitsAndCentres)
{
    EXPECT_EQ(Letterbox({ 1080.f, 1920.f }, { 540.f, 960.f }), (Rect { 0.f, 0.f, 540.f, 960.f }));
    EXPECT_EQ(Letterbox({ 1080.f, 1920.f }, { 1000.f, 960.f }), (Rect { 230.f, 0.f, 540.f, 960.f }));
    EXPECT_EQ(Letterbox({ 1080.f, 1920.f }, { 540.f, 1200.f }), (Rect { 0.f, 120.f, 540.f, 960.f }));
    EXPECT_EQ(Letterbox({ 1080.f, 1920.f }, { 0.f, 100.f }), Rect {});
}

// Events pushed into SDL's queue come out of the window as logical-screen pointer events.
TEST(Window, SdlEventsBecomePointerEventsAndCloseRequests)
{
    TestSupport::TempFolder temp;
    RuntimeOptions options;
    options.headless = false;
    options.dataDir = temp.Path() / "data";
    Runtime runtime(options);
    Window& window = RenderSystem::Instance().GetWindow();
    ASSERT_NE(window.Handle(), nullptr) << "the offscreen driver opens a window";
    SDL_SetWindowSize(window.Handle(), 540, 1200); // picture 540 x 960, 120 points of bars above and below

    SDL_Event e {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270;
    e.button.y = 120; // top edge of the picture
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = 0;
    e.motion.y = 1080; // bottom-left corner of the picture
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 0;
    e.button.y = 1080;
    SDL_PushEvent(&e);
    window.PumpEvents();

    const auto& events = PointerInput::Instance().FrameEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Press);
    EXPECT_EQ(events[0].screen, (Vector2 { 540.f, 1920.f }));
    EXPECT_EQ(events[1].kind, PointerEvent::Kind::Drag);
    EXPECT_EQ(events[1].screen, (Vector2 { 0.f, 0.f }));
    EXPECT_EQ(events[2].kind, PointerEvent::Kind::Release);
    EXPECT_EQ(events[2].pointerId, PointerInput::kPrimary);

    // Closing the window ends the main loop at the end of the frame that saw it.
    EXPECT_FALSE(window.CloseRequested());
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    MainLoop::Instance().RunFrame(Time::kFixedDeltaTime);
    EXPECT_TRUE(window.CloseRequested());
    EXPECT_TRUE(MainLoop::Instance().HasQuit());
}

} // namespace
