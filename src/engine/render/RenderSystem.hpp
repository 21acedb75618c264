#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/render/CameraView.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderFeature.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/window/Window.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class Renderer;
class Runtime;

// The render service: the window, the backend chosen for the run (headless when the runtime is
// headless) and the frame's draw list. Every frame, in FramePhase::Render at kDrawOrder, the live
// renderers add their items, then the list is drawn through the live cameras (CameraOrder) and
// emptied; at the end of the frame (after the
// pointer state is cleared) it pumps the window's events, so input arrives for the next frame;
// a close request quits the main loop at the end of that frame.
//
// A headless run builds no frame at all (nothing would look at it) unless SetDrawHeadless asks
// for one: the tests that read the recording backend do.
class RenderSystem final {
public:
    // Render hooks with a lower order fill the draw list; this one draws it.
    static constexpr int kDrawOrder = 1000;
    static constexpr int kPumpEventsOrder = 2000; // EndOfFrame, after PointerInput's clear

    static RenderSystem& Instance();
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The logical screen in pixels (1080 x 1920).
    Vector2 ScreenSize() const { return screenSize_; }
    // This frame's items. See DrawList.hpp for spaces, units and order.
    DrawList& Frame() { return frame_; }

    // Whether frames are built and drawn: always with a window; headless only after
    // SetDrawHeadless(true). Producers of draw items skip their work while this is false.
    bool Draws() const { return drawHeadless_ || !headless_; }
    void SetDrawHeadless(bool draw) { drawHeadless_ = draw; }

    // Draws the frame's list through `cameras` in the given order, then the overlay items, shows
    // the frame and empties the list. Called by the render hook with the scene's cameras; tests
    // call it directly.
    void DrawFrame(std::span<const CameraView> cameras);

    // A per-camera pass; the caller keeps it alive until RemoveFeature.
    void AddFeature(RenderFeature& feature);
    void RemoveFeature(RenderFeature& feature);

    // An atlas from its index file, or from a package key ("MatchCoreAtlas/MatchCoreAtlas_Core"
    // reads assets/MatchCoreAtlas/MatchCoreAtlas_Core.atlas.json). None after a logged error; a
    // key reaching outside the package folder is refused.
    std::shared_ptr<SpriteAtlas> LoadAtlas(const std::filesystem::path& indexFile);
    std::shared_ptr<SpriteAtlas> LoadAtlasResource(std::string_view key);

    // Writes the last finished frame as a PNG. False after a logged error (headless draws none).
    bool SaveScreenshot(const std::filesystem::path& file);

    // Turns a sprite name from a template into a sprite. The atlas layer sets the resolver at
    // start-up; until then every name resolves to none (logged).
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;
    void SetSpriteResolver(SpriteResolver resolver) { spriteResolver_ = std::move(resolver); }
    std::shared_ptr<const Sprite> ResolveSprite(std::string_view name) const;

    // Renderers and cameras in the scene sign in while live (their OnEnable / OnDisable).
    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    // The live cameras as drawn this frame: base cameras by depth (ties in sign-in order), each
    // followed by the live overlay cameras of its stack.
    std::vector<Camera*> CameraOrder() const;

    Window& GetWindow() { return *window_; }
    // The backend; tests of a headless run cast it to HeadlessRenderBackend to read its records.
    RenderBackend& Backend() { return *backend_; }

private:
    void DrawPass(int index, const CameraView& view);
    // The render hook: the renderers' items, then the frame through the scene's cameras.
    void RenderScene();

    Runtime& runtime_;
    Vector2 screenSize_ { 1080.f, 1920.f };
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderBackend> backend_;
    DrawList frame_;
    bool headless_ = true;
    bool drawHeadless_ = false;
    std::vector<RenderFeature*> features_;
    // In sign-in order; one that signs out leaves a hole (its slot is null) until the next
    // render pass closes the holes, so signing in and out never searches the list.
    std::vector<Renderer*> renderers_;
    std::size_t holes_ = 0;
    std::vector<Camera*> cameras_;
    // Reused from frame to frame.
    std::vector<CameraView> views_;
    std::vector<std::size_t> drawOrder_;
    std::vector<RenderFeature*> featurePass_;
    SpriteResolver spriteResolver_;
    FrameHooks::HookId drawHook_ = 0;
    FrameHooks::HookId pumpHook_ = 0;
};

} // namespace Engine
