#include "frame/render/RenderManager.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/ui/Image.hpp"
#include "frame/render/StressReceiver.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Camera;
using Engine::LayerMask;

class RenderManagerTest : public TestSupport::EngineFixture {
protected:
    RenderManager& rm = RenderManager::Instance();
};

TEST_F(RenderManagerTest, TheRigStacksEffectsUnderTheInterface)
{
    ASSERT_TRUE(rm.MainCamera() && rm.UICamera() && rm.EffectCamera() && rm.MainCameraSR() && rm.UIMask());
    EXPECT_EQ(rm.MainCamera()->transform().position(), (Engine::Vector3 { 0.f, 0.f, -10.f }));
    EXPECT_EQ(rm.MainCamera()->Stack(), (std::vector<Camera*> { rm.EffectCamera(), rm.UICamera() }));
    EXPECT_FALSE(rm.UIMask()->gameObject().activeInHierarchy());
    EXPECT_EQ(rm.UIMask()->material()->Kind(), Engine::ShaderKind::HighlightMask);

    rm.SetStartScene();
    EXPECT_FALSE(rm.EffectCamera()->enabled());
    rm.SetGameScene();
    EXPECT_EQ(rm.MainCamera()->cullingMask, 0x6100u);
    EXPECT_TRUE(rm.EffectCamera()->enabled());
    EXPECT_EQ(rm.RendererIndex(), 0);
    rm.MainCamera()->transform().SetLocalPosition({ 4.f, 4.f, -10.f });
    rm.SetMainScene({ 9.f, 9.f, 0.f });
    EXPECT_EQ(rm.MainCamera()->cullingMask, 7168u);
    EXPECT_EQ(rm.MainCamera()->transform().localPosition(), (Engine::Vector3 { 0.f, 0.f, -10.f }));
    EXPECT_FALSE(rm.EffectCamera()->enabled());
    rm.SetMainScene();
    EXPECT_EQ(rm.MainCamera()->cullingMask, 7424u);
}

TEST_F(RenderManagerTest, TheMaskShowsAtTheBoardPointAndHidesAgain)
{
    rm.ShowMask({ 1.f, 0.5f, 0.f });
    const Engine::Material& mask = *rm.UIMask()->material();
    EXPECT_EQ(mask.GetVector("_CullCenter"), (Engine::Vector3 { 540.f + 192.f, 960.f + 96.f, 0.f }));
    EXPECT_EQ(mask.GetFloat("_HighlightRadius"), 100.f);
    EXPECT_TRUE(rm.UIMask()->gameObject().activeInHierarchy());
    EXPECT_EQ(rm.MainCamera()->Stack().back(), rm.EffectCamera()) << "effects over the interface";
    EXPECT_TRUE(LayerMask::Contains(rm.EffectCamera()->cullingMask, 8));
    EXPECT_NEAR(RenderManager::HighlightRadius(720.f), 66.667f, 1e-3f);

    rm.HideMask();
    EXPECT_FALSE(rm.UIMask()->gameObject().activeInHierarchy());
    EXPECT_EQ(rm.MainCamera()->Stack().back(), rm.UICamera());
    EXPECT_FALSE(LayerMask::Contains(rm.EffectCamera()->cullingMask, 8));
    EXPECT_TRUE(LayerMask::Contains(rm.EffectCamera()->cullingMask, Engine::Layers::kRT));
}

TEST_F(RenderManagerTest, ShakeGoesToTheMainCameraAndTheViewCornersFollowIt)
{
    rm.Shake(0.5f, 1.f, 0.3f);
    EXPECT_EQ(rm.MainCameraSR()->_trauma, 0.5f);
    EXPECT_EQ(rm.MainCameraSR()->_duration, 0.3f);

    rm.MainCamera()->transform().SetLocalPosition({ 1.f, 2.f, -10.f });
    CameraRect rect = rm.GetCameraRect();
    EXPECT_EQ(rect.UpperLeftCorner, (Engine::Vector2 { 1.f - 2.8125f, 7.f }));
    EXPECT_EQ(rect.LowerRightCorner, (Engine::Vector2 { 1.f + 2.8125f, -3.f }));
    rm.MainCamera()->transform().SetLocalRotation(90.f);
    rect = rm.GetCameraRect();
    EXPECT_NEAR(rect.UpperRightCorner.x, 1.f - 5.f, 1e-4f);
    EXPECT_NEAR(rect.UpperRightCorner.y, 2.f + 2.8125f, 1e-4f);
}

// Through the real interface and SDL's offscreen driver: the board point stays clear, the rest
// of the screen is darkened, and the board layer redrawn above the mask by the effect camera.
TEST(RenderManagerPixels, TheMaskDarkensAllButTheHole)
{
    TestSupport::TempFolder temp;
    Engine::RuntimeOptions options;
    options.headless = false;
    options.dataDir = temp.Path() / "data";
    Engine::Runtime runtime(options);
    RenderManager& rm = RenderManager::Instance();
    rm.SetGameScene();
    rm.MainCamera()->backgroundColor = { 0.f, 0.f, 1.f, 1.f };
    // A white square on layer 14: seen by the main camera, never by the effect camera.
    Engine::FrameHooks::Instance().Add(Engine::FramePhase::Render, 0, [] {
        Engine::DrawItem item;
        item.layer = 14;
        item.shape = Engine::QuadShape { nullptr, { -1.5f, -1.5f, 3.f, 3.f } };
        Engine::RenderSystem::Instance().Frame().Add(item);
    });
    rm.ShowMask({ 0.f, 0.f, 0.f });
    Engine::MainLoop::Instance().RunFrames(2);
    Engine::Image frame = Engine::RenderSystem::Instance().Backend().ReadFrame();
    ASSERT_FALSE(frame.Empty());
    auto at = [&](int x, int y) { return frame.AtScreen(x, y); };
    EXPECT_GT(at(540, 960).r, 250) << "the hole shows the square as it is";
    EXPECT_LT(at(540 + 150, 960).r, 100) << "the square darkened beyond the hole";
    EXPECT_GT(at(540 + 150, 960).r, 50);
    EXPECT_LT(at(20, 20).b, 100) << "the background darkened too";
    rm.HideMask();
    Engine::MainLoop::Instance().RunFrames(1);
    frame = Engine::RenderSystem::Instance().Backend().ReadFrame();
    EXPECT_GT(frame.AtScreen(540 + 150, 960).r, 250);
    Engine::MainLoop::Instance().Quit();
}

} // namespace
