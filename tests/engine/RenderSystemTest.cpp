/*
 * Tests the render system below the component level: draw items go straight into its frame list
 * and cameras are plain CameraView values. AddQuad hides a number in the colour and Tags reads it
 * back from the recorded draws, so a test can state which items a pass drew and in what sequence.
 * DrawFrame is either called directly or reached through the Render phase of the frame hooks, and
 * it leaves the list empty.
 */
#include "engine/render/RenderSystem.hpp"

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/headless/HeadlessRenderBackend.hpp"
#include "engine/scene/Layers.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

class RenderSystemTest : public TestSupport::EngineFixture {
protected:
    RenderSystemTest() { Engine::RenderSystem::Instance().SetDrawHeadless(true); }
    RenderSystem& Render() { return RenderSystem::Instance(); }
    const HeadlessRenderBackend::Frame& Last()
    {
        return static_cast<HeadlessRenderBackend&>(Render().Backend()).LastFrame();
    }

    // A unit quad named by its colour's red channel (0..255) so draws can be told apart.
    void AddQuad(int tag, int layer, int order, DrawSpace space = DrawSpace::World, Vector2 at = {})
    {
        DrawItem item;
        item.space = space;
        item.layer = layer;
        item.sortingOrder = order;
        item.transform = Affine2::Translate(at);
        item.color = { static_cast<float>(tag) / 255.f, 0.f, 0.f, 1.f };
        item.shape = QuadShape { nullptr, { -0.5f, -0.5f, 1.f, 1.f } };
        Render().Frame().Add(item);
    }
    // Tags of the last frame's draws in one pass.
    std::vector<int> Tags(int camera)
    {
        std::vector<int> tags;
        // Camera is the index in the array given to DrawFrame, and -1 stands for overlay items,
        // which belong to no camera. Adding 0.5 rounds to the nearest number; plain truncation
        // could turn 9 into 8 after the division by 255.
        for (const auto& d : Last().draws)
            if (d.camera == camera)
                tags.push_back(static_cast<int>(d.item.color.r * 255.f + 0.5f));
        return tags;
    }
};

TEST_F(RenderSystemTest, CamerasDrawTheirLayersInSortingOrderAndNobodyDrawsUnrender)
{
    CameraView board;
    board.cullingMask = 0x6100; // layers 8 ("Item"), 13 and 14, as the level scene sets it
    CameraView ui;
    ui.clearFlags = CameraClearFlags::Nothing;
    ui.cullingMask = LayerMask::GetMask({ "UI" });
    CameraView all; // sees every layer but Layers::kUnrender objects are parked there for no camera
    all.cullingMask = LayerMask::kEverything & ~LayerMask::Bit(Layers::kUnrender);

    AddQuad(1, Layers::kItem, 5);
    AddQuad(2, Layers::kItem, 1);
    AddQuad(3, 14, -10);
    AddQuad(4, Layers::kItem, 1); // same order as tag 2: order of addition decides
    AddQuad(5, Layers::kUnrender, 0);
    AddQuad(6, Layers::kUI, 0, DrawSpace::Screen, { 540.f, 960.f });
    AddQuad(7, Layers::kItem, 0, DrawSpace::World, { 100.f, 0.f }); // far outside the view
    AddQuad(8, Layers::kDefault, 99, DrawSpace::Overlay, { 10.f, 10.f });

    const CameraView cameras[] = { board, ui, all };
    Render().DrawFrame(cameras);

    // Pass 0 sorts by order: -10, then the two at 1 as added, then 5. Tag 7 matches the mask but
    // is culled, since at x = 100 it is far beyond the view.
    EXPECT_EQ(Tags(0), (std::vector<int> { 3, 2, 4, 1 }));
    EXPECT_EQ(Tags(1), (std::vector<int> { 6 }));
    // The third camera also sees the interface layer, so tag 6 with order 0 falls between -10 and
    // 1. Tag 8 is missing although its layer is in the mask, because overlay items are drawn apart
    // from the cameras.
    EXPECT_EQ(Tags(2), (std::vector<int> { 3, 6, 2, 4, 1 }));
    EXPECT_EQ(Tags(-1), (std::vector<int> { 8 }));
    EXPECT_EQ(Last().cameras.size(), 3u);
    EXPECT_EQ(Render().Frame().Size(), 0u) << "the list is emptied after drawing";
}

TEST_F(RenderSystemTest, ItemsAreMappedToScreenPixelsByTheirSpace)
{
    CameraView camera;
    camera.position = { 1.f, 0.f };
    AddQuad(1, Layers::kItem, 0, DrawSpace::World, { 2.f, 1.f });
    AddQuad(2, Layers::kItem, 0, DrawSpace::Screen, { 100.f, 200.f });
    const CameraView cameras[] = { camera };
    Render().DrawFrame(cameras);

    ASSERT_EQ(Last().draws.size(), 2u);
    // The item is 1 unit right of and above the camera, and 1 unit is 192 pixels. The quad's
    // corner, half a unit further, adds 96 and gives 288.
    EXPECT_EQ(Last().draws[0].toScreen.Apply({ 0.f, 0.f }), (Vector2 { 540.f + 192.f, 960.f + 192.f }));
    EXPECT_EQ(Last().draws[0].toScreen.Apply({ 0.5f, 0.5f }), (Vector2 { 540.f + 288.f, 960.f + 288.f }));
    // A screen-space item is already in pixels, so the camera's position does not shift it.
    EXPECT_EQ(Last().draws[1].toScreen.Apply({ 0.f, 0.f }), (Vector2 { 100.f, 200.f }));
}

TEST_F(RenderSystemTest, FeaturesRunAfterEachCameraAndMayCapture)
{
    struct Capture final : RenderFeature {
        std::shared_ptr<Texture> target;
        std::vector<int> seen;
        void AfterCamera(int index, const CameraView& camera, RenderBackend& backend) override
        {
            seen.push_back(index);
            // Only a camera that does not see the effect layer triggers a capture, so the picture
            // is taken before the effect camera has drawn over it.
            if (!LayerMask::Contains(camera.cullingMask, Layers::kRT))
                backend.CaptureScreen(*target);
        }
    } capture;
    capture.target = Render().Backend().CreateRenderTexture("RT", 540, 960);
    Render().AddFeature(capture);

    CameraView main;
    main.cullingMask = LayerMask::GetMask({ "Item" });
    CameraView effect;
    effect.cullingMask = LayerMask::GetMask({ "RT" });
    const CameraView cameras[] = { main, effect };
    Render().DrawFrame(cameras);
    Render().RemoveFeature(capture);
    // Had the feature stayed in place, this second frame would have added another 0 and 1 to the
    // seen list and left a capture.
    Render().DrawFrame(cameras);

    EXPECT_EQ(capture.seen, (std::vector<int> { 0, 1 }));
    EXPECT_TRUE(Last().captures.empty()) << "removed features do not run";
}

TEST_F(RenderSystemTest, TheRenderHookDrawsWhatEarlierHooksAdded)
{
    Render(); // the system exists before the frame, as the game makes it at start-up
    // The render system signed up first, yet its drawing has to come after this hook; otherwise
    // the quad would miss the frame.
    FrameHooks::Instance().Add(
        FramePhase::Render, 0, [this] { AddQuad(9, Layers::kDefault, 0, DrawSpace::Overlay); });
    FrameHooks::Instance().Run(FramePhase::Render);
    EXPECT_EQ(Tags(-1), (std::vector<int> { 9 }));
}

TEST_F(RenderSystemTest, AHeadlessRunBuildsNoFrameUnlessAskedTo)
{
    // Undoes what the fixture's constructor switched on.
    Render().SetDrawHeadless(false);
    FrameHooks::Instance().Add(
        FramePhase::Render, 0, [this] { AddQuad(9, Layers::kDefault, 0, DrawSpace::Overlay); });
    // The hook adds a quad in each of these frames. Nothing draws them, so the list has to be
    // emptied on the skipped frames as well.
    StepFrames(3);
    auto& backend = static_cast<HeadlessRenderBackend&>(Render().Backend());
    EXPECT_EQ(backend.FramesDrawn(), 0);
    EXPECT_EQ(Render().Frame().Size(), 0u) << "what a producer adds anyway does not pile up";

    Render().SetDrawHeadless(true);
    StepFrames(1);
    EXPECT_EQ(backend.FramesDrawn(), 1);
    // A single quad shows that nothing was left over from the three skipped frames.
    EXPECT_EQ(Tags(-1), (std::vector<int> { 9 }));
}

} // namespace
