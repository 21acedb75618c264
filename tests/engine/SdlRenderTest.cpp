// Frames drawn for real through SDL's offscreen video driver (set by ctest), read back as pixels.
#include "engine/core/Runtime.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/Layers.hpp"

#include "support/TempFolder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace Engine;

struct Rgb {
    int r, g, b;
};
const Color kRedColour { 1.f, 0.f, 0.f, 1.f };
const Rgb kRed { 255, 0, 0 }, kGreen { 0, 255, 0 }, kBlue { 0, 0, 255 }, kYellow { 255, 255, 0 },
    kNavy { 0, 0, 128 }, kWhite { 255, 255, 255 };

// An atlas of four 64 x 64 solid squares, 64 pixels per unit.
void WriteAtlas(const std::filesystem::path& folder)
{
    // Must stay in the same order as the names further down, since square i gets colour i here and
    // name i in the index.
    const Rgb colours[4] = { kRed, kGreen, kBlue, kYellow };
    Image page;
    page.width = 256;
    page.height = 64;
    page.pixels.resize(256 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            // Integer division picks the square: x = 130 gives 2, a blue pixel.
            const Rgb& c = colours[x / 64];
            page.pixels[y * 256 + x] = { static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                static_cast<std::uint8_t>(c.b), 255 };
        }
    // A failed save returns from this helper only, before the index is written; the test that
    // called it goes on.
    ASSERT_TRUE(PngFile::Save(page, folder / "Test_0.png"));
    std::ofstream index(folder / "Test.atlas.json");
    index
        << R"({"name": "Test", "pixelsPerUnit": 64, "pages": [{"file": "Test_0.png", "width": 256, "height": 64}],
               "sprites": [)";
    const char* names[4] = { "red", "green", "blue", "yellow" };
    for (int i = 0; i < 4; ++i)
        index << (i ? "," : "") << R"({"name": "Test-)" << names[i] << R"(", "x": )" << i * 64
              << R"(, "y": 0, "width": 64, "height": 64})";
    index << "]}";
}

// Each test gets its own runtime, its own data folder and a freshly written atlas. Items are
// queued with AddSprite or AddScreenRect, rendered with Draw and compared with ExpectPixel, so a
// test describes a whole frame before anything is drawn.
class SdlRenderTest : public ::testing::Test {
protected:
    SdlRenderTest()
        : folder_(temp_.Path())
        , runtime_(RuntimeOptions { false, Engine::ShippedAssetsDir(), folder_ / "data", {} })
    {
        WriteAtlas(folder_);
        atlas_ = RenderSystem::Instance().LoadAtlas(folder_ / "Test.atlas.json");
    }

    DrawList& Frame() { return RenderSystem::Instance().Frame(); }

    // One unit square of a test sprite at a world point.
    void AddSprite(const char* name, Vector2 at, int layer, int order, std::optional<Rect> clip = {})
    {
        // The index stores names with the "Test-" prefix, so callers pass the bare colour. An
        // unknown name fails the test but only leaves this helper, and the item is then not
        // queued.
        auto sprite = atlas_->GetSprite(std::string("Test-") + name);
        ASSERT_TRUE(sprite) << name;
        DrawItem item;
        item.layer = layer;
        item.sortingOrder = order;
        item.transform = Affine2::Translate(at);
        // 64 pixels at 64 pixels per unit make the quad one unit wide, from -0.5 to 0.5 around the
        // point given.
        item.shape = QuadShape { sprite, sprite->LocalBounds() };
        item.clip = clip;
        Frame().Add(item);
    }
    void AddScreenRect(
        Rect rect, Color color, int layer, int order, std::shared_ptr<Material> material = nullptr)
    {
        DrawItem item;
        item.space = DrawSpace::Screen;
        item.layer = layer;
        item.sortingOrder = order;
        item.color = color;
        item.material = std::move(material);
        // With no sprite the quad is filled with the item's colour alone, or by the material when
        // one is passed.
        item.shape = QuadShape { nullptr, rect };
        Frame().Add(item);
    }

    // Renders what was queued through Frame(), then reads the result back. The cameras are drawn
    // in the order given, so the one that clears has to come first.
    Image Draw(std::span<const CameraView> cameras)
    {
        RenderSystem::Instance().DrawFrame(cameras);
        return RenderSystem::Instance().Backend().ReadFrame();
    }

    // Sees only the Item and Default layers; interface items need a stacked camera. The background
    // is exactly kNavy, so a navy pixel in a check means that nothing was drawn there.
    static CameraView MainCamera()
    {
        CameraView main;
        main.cullingMask = LayerMask::Bit(Layers::kItem) | LayerMask::Bit(Layers::kDefault);
        main.backgroundColor = { 0.f, 0.f, 128.f / 255.f, 1.f };
        return main;
    }
    // Clears nothing, so its layers land on top of what the cameras before it left in the frame.
    static CameraView StackedCamera(std::uint32_t mask)
    {
        CameraView camera;
        camera.clearFlags = CameraClearFlags::Nothing;
        camera.cullingMask = mask;
        return camera;
    }

    // Declaration order matters: folder_ is made from temp_ and runtime_ from folder_. Destruction
    // runs backwards, so the atlas handle is dropped while the runtime still exists, and the
    // folder goes last.
    TestSupport::TempFolder temp_;
    std::filesystem::path folder_;
    Runtime runtime_;
    std::shared_ptr<SpriteAtlas> atlas_;
};

// Coordinates are truncated to whole pixels. Each channel may be off by 3 to absorb rounding in
// blending and scaling: an expected 76 accepts 73 to 79.
void ExpectPixel(const Image& image, Vector2 screen, Rgb expected, const char* what)
{
    const Image::Pixel& p = image.AtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    EXPECT_NEAR(p.r, expected.r, 3) << what;
    EXPECT_NEAR(p.g, expected.g, 3) << what;
    EXPECT_NEAR(p.b, expected.b, 3) << what;
}

// Uses a default camera, so it agrees with MainCamera only while that one leaves its position and
// size at their defaults. The size passed is the logical screen.
Vector2 ScreenOf(Vector2 world)
{
    return CameraView {}.WorldToScreenPoint(world, { 1080.f, 1920.f });
}

TEST_F(SdlRenderTest, OrderLayersCullingAndUnrenderShowInThePixels)
{
    ASSERT_TRUE(atlas_);
    // Queued in falling sorting order, so the picture is right only if the items are sorted before
    // drawing. Red covers x from -0.5 to 0.5, green and blue both cover 0 to 1, which gives the
    // three probes below: red alone, green over red, green over blue.
    AddSprite("green", { 0.5f, 0.f }, Layers::kItem, 2);
    AddSprite("red", { 0.f, 0.f }, Layers::kItem, 1);
    AddSprite("blue", { 0.5f, 0.f }, Layers::kItem, 0); // under green: hidden
    AddSprite("yellow", { -2.f, 3.f }, Layers::kUnrender, 9); // parked: no camera draws it
    AddSprite("yellow", { 2.f, 3.f }, 14, 9); // a layer the main camera leaves out
    AddScreenRect({ 100.f, 100.f, 100.f, 100.f }, Color::White(), Layers::kUI, 0);
    AddScreenRect({ 300.f, 100.f, 100.f, 100.f }, Color::White(), Layers::kUI, 0);
    AddSprite("yellow", { 0.f, 0.f }, 14, 0); // only the interface camera below would see layer 14

    const CameraView cameras[] = { MainCamera(), StackedCamera(LayerMask::Bit(Layers::kUI)) };
    Image frame = Draw(cameras);
    ASSERT_EQ(frame.width, 1080);
    ASSERT_EQ(frame.height, 1920);

    ExpectPixel(frame, ScreenOf({ -0.25f, 0.f }), kRed, "left half of red");
    ExpectPixel(frame, ScreenOf({ 0.25f, 0.f }), kGreen, "green drawn above red by order");
    ExpectPixel(frame, ScreenOf({ 0.75f, 0.f }), kGreen, "green drawn above blue by order");
    ExpectPixel(frame, ScreenOf({ -2.f, 3.f }), kNavy, "Unrender is not drawn");
    ExpectPixel(frame, ScreenOf({ 2.f, 3.f }), kNavy, "culled by the mask");
    // The rects span 100 to 200 and 300 to 400 across, so 150 and 350 are their middles. Two of
    // them show that drawing one does not swallow the next.
    ExpectPixel(frame, { 150.f, 150.f }, kWhite, "the interface camera's screen rect");
    ExpectPixel(frame, { 350.f, 150.f }, kWhite, "second screen rect");
}

TEST_F(SdlRenderTest, AClippedItemShowsOnlyInsideItsSceneRectangle)
{
    ASSERT_TRUE(atlas_);
    // Only below y = 0 (the square spans -0.5 .. 0.5).
    AddSprite("red", { 0.f, 0.f }, Layers::kItem, 0, Rect { -10.f, -10.f, 20.f, 10.f });
    AddSprite("green", { 2.f, 0.f }, Layers::kItem, 0); // drawn after it, unclipped
    const CameraView cameras[] = { MainCamera() };
    Image frame = Draw(cameras);
    // The clip starts at y = -10 and is 10 high, so it ends at 0 and cuts the square in half. The
    // two red probes lie a quarter unit on either side of that edge.
    ExpectPixel(frame, ScreenOf({ 0.f, -0.25f }), kRed, "inside the rectangle");
    ExpectPixel(frame, ScreenOf({ 0.f, 0.25f }), kNavy, "outside the rectangle");
    // Probed at the height where red was cut off, so a clip left active from the item before would
    // show up as navy.
    ExpectPixel(frame, ScreenOf({ 2.f, 0.25f }), kGreen, "the next item is not clipped");
}

// SDL's software renderer loses parts of big textured triangles (half of the shipped background
// here) and of triangle pairs it takes for rectangles, unless they come small and one at a time.
TEST_F(SdlRenderTest, QuadsCoverTheirWholeArea)
{
    auto backgrounds = RenderSystem::Instance().LoadAtlasResource("MatchCoreAtlas/MatchCoreAtlas_Background");
    ASSERT_TRUE(backgrounds);
    DrawItem backdrop;
    backdrop.space = DrawSpace::Screen;
    backdrop.layer = Layers::kUI;
    backdrop.shape = QuadShape { backgrounds->GetSprite("1"), { 0.f, 0.f, 1080.f, 1920.f } };
    Frame().Add(backdrop);
    AddScreenRect({ 200.f, 200.f, 576.f, 576.f }, kRedColour, Layers::kUI, 1);
    const CameraView cameras[] = { MainCamera(), StackedCamera(LayerMask::Bit(Layers::kUI)) };
    Image frame = Draw(cameras);
    // The four corners and three points outside the red quad, which ends at 776. The artwork's own
    // colours are not assumed: a point fails only when it still has the exact clear colour.
    for (Vector2 p :
        { Vector2 { 5.f, 5.f }, Vector2 { 1075.f, 5.f }, Vector2 { 5.f, 1915.f }, Vector2 { 1075.f, 1915.f },
            Vector2 { 1000.f, 1000.f }, Vector2 { 900.f, 1600.f }, Vector2 { 100.f, 1000.f } }) {
        const Image::Pixel& px = frame.AtScreen(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_FALSE(px.r == 0 && px.g == 0 && px.b == 128) << "background missing at " << p.x << ", " << p.y;
    }
    // The quad spans 200 to 776 both ways. The points lie on both sides of either diagonal, so a
    // missing triangle is noticed whichever way the quad is split.
    for (Vector2 p : { Vector2 { 220.f, 220.f }, Vector2 { 750.f, 220.f }, Vector2 { 220.f, 750.f },
             Vector2 { 750.f, 750.f }, Vector2 { 300.f, 650.f }, Vector2 { 650.f, 300.f } })
        ExpectPixel(frame, p, kRed, "inside the red quad");
}

TEST_F(SdlRenderTest, TextIsDrawnWithBothFonts)
{
    for (const char* text : { "Level 12", "关卡" }) {
        DrawItem item;
        item.space = DrawSpace::Overlay;
        item.shape
            = TextShape { text, 120.f, { 0.f, 800.f, 1080.f, 300.f }, TextAnchor::MiddleCenter, false };
        Frame().Add(item);
        const CameraView cameras[] = { MainCamera() };
        Image frame = Draw(cameras);
        // Every second pixel in both directions is sampled, which leaves 81,000 samples in the
        // text's band. Over 200 bright ones is a low bar that proves glyphs were drawn without
        // fixing their shape.
        int lit = 0, outside = 0;
        for (int y = 0; y < 1920; y += 2)
            for (int x = 0; x < 1080; x += 2) {
                // Red and blue must both be high, which the navy background (red 0, blue 128)
                // never meets. Only the height is checked against the rect, because it is as wide
                // as the screen.
                bool white = frame.AtScreen(x, y).r > 200 && frame.AtScreen(x, y).b > 200;
                (y >= 800 && y < 1100 ? lit : outside) += white ? 1 : 0;
            }
        EXPECT_GT(lit, 200) << text;
        EXPECT_EQ(outside, 0) << text << " stays inside its rect";
    }
}

TEST_F(SdlRenderTest, HighlightMaskDarkensAllButTheHole)
{
    AddSprite("red", { 0.f, 0.f }, Layers::kItem, 0);
    auto mask = std::make_shared<Material>("UI/HighlightMask");
    Vector2 centre = ScreenOf({ 0.f, 0.f });
    // The hole is given in screen pixels, so the world position of the square has to be converted
    // first.
    mask->SetVector("_CullCenter", { centre.x, centre.y, 0.f });
    mask->SetFloat("_HighlightRadius", 100.f);
    // Half-transparent black halves whatever is below it: red 255 becomes about 128 and navy's 128
    // becomes 64. These are the values expected outside the hole.
    AddScreenRect({ 0.f, 0.f, 1080.f, 1920.f }, { 0.f, 0.f, 0.f, 0.5f }, Layers::kUI, 0, mask);

    const CameraView cameras[] = { MainCamera(), StackedCamera(LayerMask::Bit(Layers::kUI)) };
    Image frame = Draw(cameras);
    ExpectPixel(frame, centre, kRed, "the hole's centre");
    // With a radius of 100, a distance of 85 is still inside. The next probe, 90 across and 90 up
    // or down, is about 127 away and so outside, yet still on the red square.
    ExpectPixel(frame, centre + Vector2 { 85.f, 0.f }, kRed, "inside the hole, near its edge");
    ExpectPixel(
        frame, centre + Vector2 { 90.f, -90.f }, { 128, 0, 0 }, "red under the mask, outside the hole");
    ExpectPixel(frame, centre + Vector2 { -140.f, 0.f }, { 0, 0, 64 }, "background under the mask");
    ExpectPixel(frame, { 5.f, 5.f }, { 0, 0, 64 }, "the mask reaches the corner");
}

TEST_F(SdlRenderTest, CaptureKeepsThePictureBeforeLaterCamerasForTheDistortion)
{
    // Captures after every camera that does not draw "RT", as the distortion pass wants.
    struct Capture final : RenderFeature {
        std::shared_ptr<Texture> target;
        void AfterCamera(int index, const CameraView& camera, RenderBackend& backend) override
        {
            // Only the first camera triggers a capture, when the picture holds the scene but not
            // yet the interface. Another capture after the interface camera would replace red with
            // white at the centre.
            if (index == 0 && !LayerMask::Contains(camera.cullingMask, Layers::kRT))
                backend.CaptureScreen(*target);
        }
    } capture;
    capture.target = RenderSystem::Instance().Backend().CreateRenderTexture("RT", 540, 960);
    // Checked before the feature is registered, so leaving the test here cannot leave a reference
    // to the local object behind.
    ASSERT_TRUE(capture.target);
    RenderSystem::Instance().AddFeature(capture);

    AddSprite("red", { 0.f, 0.f }, Layers::kItem, 0);
    Vector2 centre = ScreenOf({ 0.f, 0.f });
    AddScreenRect({ centre.x - 50.f, centre.y - 50.f, 100.f, 100.f }, Color::White(), Layers::kUI, 0);
    auto distortion = std::make_shared<Material>("Effects/Distortion");
    distortion->SetTexture("_RenderTexture", capture.target);
    distortion->SetVector("_CenterPosition", { centre.x, centre.y, 0.f });
    // Zero strength shows the captured picture unshifted, so the centre can be compared with a
    // known colour.
    distortion->SetFloat("_Strength", 0.f);
    AddScreenRect(
        { centre.x - 20.f, centre.y - 20.f, 40.f, 40.f }, Color::White(), Layers::kRT, 0, distortion);

    // The order is the point of the test: scene, then the white interface rect, then the quad that
    // samples the earlier capture.
    const CameraView cameras[] = { MainCamera(), StackedCamera(LayerMask::Bit(Layers::kUI)),
        StackedCamera(LayerMask::Bit(Layers::kRT)) };
    Image frame = Draw(cameras);
    // The feature is a local object registered by reference, so it has to be taken out before it
    // goes out of scope.
    RenderSystem::Instance().RemoveFeature(capture);
    // 35 pixels from the centre is past the distortion quad, which reaches 20, and still within
    // the white rect, which reaches 50.
    ExpectPixel(frame, centre + Vector2 { 35.f, 0.f }, kWhite, "the interface rect");
    ExpectPixel(frame, centre, kRed, "the distortion quad shows the captured picture");
}

TEST_F(SdlRenderTest, InterfacePicturesTurnGreyWithoutSaturation)
{
    auto red = atlas_->GetSprite("Test-red");
    const float saturations[] = { 0.f, 1.f };
    for (int i = 0; i < 2; ++i) {
        auto material = std::make_shared<Material>("Shader/UISprite");
        material->SetFloat("_Saturation", saturations[i]);
        DrawItem item;
        item.space = DrawSpace::Overlay;
        item.material = material;
        // The left edges are 100 and 400 and the width is 200, so the probes at 200 and 500 hit
        // the middles.
        item.shape = QuadShape { red, { 100.f + 300.f * i, 100.f, 200.f, 200.f } };
        Frame().Add(item);
    }
    const CameraView cameras[] = { MainCamera() };
    Image frame = Draw(cameras);
    // Red counts for 0.299 in the common luma formula, and 0.299 * 255 is about 76.
    ExpectPixel(frame, { 200.f, 200.f }, { 76, 76, 76 }, "grey: the red's brightness");
    ExpectPixel(frame, { 500.f, 200.f }, kRed, "full saturation: as drawn");
}

TEST_F(SdlRenderTest, ScreenshotIsAPngOfTheLogicalScreen)
{
    AddSprite("green", { 0.f, 0.f }, Layers::kItem, 0);
    const CameraView cameras[] = { MainCamera() };
    RenderSystem::Instance().DrawFrame(cameras);
    std::filesystem::path file = folder_ / "shot.png";
    ASSERT_TRUE(RenderSystem::Instance().SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform, whatever
    // format the loader chose, so the bytes can be indexed directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 1080);
    EXPECT_EQ(rgba->h, 1920);
    // Row 960, column 540 is the screen's centre, where the green square lies. Rows are stepped by
    // pitch because SDL may pad them; px[1] is the green byte.
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 960 * rgba->pitch + 540 * 4;
    EXPECT_EQ(px[1], 255);
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

} // namespace
