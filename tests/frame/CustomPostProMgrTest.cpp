#include "frame/render/CustomPostProMgr.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/headless/HeadlessRenderBackend.hpp"
#include "engine/scene/Layers.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

class CustomPostProMgrTest : public TestSupport::EngineFixture {
protected:
    CustomPostProMgrTest() { Engine::RenderSystem::Instance().SetDrawHeadless(true); }
    const Engine::HeadlessRenderBackend::Frame& Last()
    {
        return static_cast<Engine::HeadlessRenderBackend&>(Engine::RenderSystem::Instance().Backend())
            .LastFrame();
    }
};

TEST_F(CustomPostProMgrTest, OverlappingDistortionsCountAndNeverGoBelowZero)
{
    CustomPostProMgr& mgr = CustomPostProMgr::Instance();
    mgr.SetTakeRT(true);
    mgr.SetTakeRT(false);
    mgr.SetTakeRT(false);
    EXPECT_EQ(mgr.takeRtCount, 0);
    EXPECT_FALSE(mgr.TakeRT());

    mgr.SetTakeRT(true);
    mgr.SetTakeRT(true);
    mgr.SetTakeRT(false);
    EXPECT_TRUE(mgr.TakeRT()) << "the second distortion still runs";
    mgr.SetTakeRT(false);
    EXPECT_FALSE(mgr.TakeRT());
    mgr.TakeRenderTexture();
    EXPECT_EQ(mgr.takeRtCount, 1);
    ASSERT_TRUE(mgr.RT);
    EXPECT_EQ(mgr.RT->Width(), 1080);
}

TEST_F(CustomPostProMgrTest, CapturesAfterCamerasWithoutTheRTLayerWhileAsked)
{
    auto& scene = Engine::SceneGraph::Instance();
    auto* main = scene.CreateGameObject("Main")->AddComponent<Engine::Camera>();
    main->cullingMask = Engine::LayerMask::GetMask({ "Item" });
    auto* effect = scene.CreateGameObject("Effect")->AddComponent<Engine::Camera>();
    effect->renderType = Engine::Camera::RenderType::Overlay;
    effect->cullingMask = Engine::LayerMask::GetMask({ "RT" });
    main->MoveToEndOfStack(*effect);
    CustomPostProMgr& mgr = CustomPostProMgr::Instance();

    StepFrames(1);
    EXPECT_TRUE(Last().captures.empty()) << "nobody asked";
    mgr.SetTakeRT(true);
    StepFrames(1);
    ASSERT_EQ(Last().captures.size(), 1u);
    EXPECT_EQ(Last().captures[0].afterCamera, 0) << "after the main camera, not the effect camera";
    EXPECT_EQ(Last().captures[0].target, "RT");
    mgr.SetTakeRT(false);
    StepFrames(1);
    EXPECT_TRUE(Last().captures.empty());
}

} // namespace
