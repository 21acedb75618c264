// The loading window drawn for real through SDL's offscreen video driver (set by ctest).
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Image.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/render/AtlasManager.hpp"

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace {

class LoadingWindowRenderTest : public ::testing::Test {
protected:
    LoadingWindowRenderTest()
        : runtime_(Engine::RuntimeOptions { false, Engine::ShippedAssetsDir(), temp_.Path() / "data", {} })
    {
        AtlasManager::Init();
    }
    ~LoadingWindowRenderTest() override { Engine::MainLoop::Instance().Quit(); }

    TestSupport::LogCapture log_;
    TestSupport::TempFolder temp_;
    Engine::Runtime runtime_;
};

TEST_F(LoadingWindowRenderTest, TheBarShowsHowFarStartUpHasCome)
{
    LocalUIManager::Instance().Init();
    LoadingWindow* window = LocalUIManager::Instance().LoadingWindow.Get();
    ASSERT_TRUE(window);
    window->StartLoading();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetGameVersionInfoFinish);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::AutoLoginFinish);
    Engine::MainLoop::Instance().RunFrames(75);
    ASSERT_NEAR(window->ProgressBar()->fillAmount(), 0.57f, 1e-4f);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0u);

    auto& render = Engine::RenderSystem::Instance();
    ASSERT_TRUE(render.SaveScreenshot(temp_.Path() / "loading.png"));
    const Engine::Image frame = render.Backend().ReadFrame();
    ASSERT_EQ(frame.width, 1080);
    // The bar runs from x = 132 to 948 at y = 400: filled to 57 %, up to about x = 597.
    const auto filled = frame.AtScreen(250, 400);
    EXPECT_GT(filled.g, 150);
    EXPECT_GT(filled.g, filled.r + 40);
    EXPECT_GT(filled.g, filled.b + 40);
    const auto empty = frame.AtScreen(850, 400);
    EXPECT_GT(empty.b, empty.g + 20) << "the dark track";
    EXPECT_LT(empty.g, 100);
    // Sky above, hills below: the background is drawn.
    const auto sky = frame.AtScreen(100, 1700);
    EXPECT_GT(sky.b, 200);
}

} // namespace
