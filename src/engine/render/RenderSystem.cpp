#include "engine/render/RenderSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/Paths.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LayerMask.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// The bounds of an item's shape in its local units.
Rect LocalBounds(const DrawItem& item)
{
    struct Visitor {
        Rect operator()(const QuadShape& q) const { return q.rect; }
        Rect operator()(const TextShape& t) const { return t.rect; }
        Rect operator()(const CircleShape& c) const
        {
            float r = c.radius + c.thickness * 0.5f;
            return { c.center.x - r, c.center.y - r, 2.f * r, 2.f * r };
        }
        Rect operator()(const LineShape& l) const
        {
            float h = l.width * 0.5f;
            float x0 = std::min(l.from.x, l.to.x) - h, y0 = std::min(l.from.y, l.to.y) - h;
            return { x0, y0, std::fabs(l.to.x - l.from.x) + l.width, std::fabs(l.to.y - l.from.y) + l.width };
        }
    };
    return std::visit(Visitor {}, item.shape);
}

// The screen rectangle that holds `local` once mapped by `toScreen`.
Rect ScreenBounds(const Rect& local, const Affine2& toScreen)
{
    Vector2 corners[4]
        = { toScreen.Apply({ local.x, local.y }), toScreen.Apply({ local.x + local.width, local.y }),
              toScreen.Apply({ local.x, local.y + local.height }),
              toScreen.Apply({ local.x + local.width, local.y + local.height }) };
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return { minX, minY, maxX - minX, maxY - minY };
}

bool Overlaps(const Rect& local, const Affine2& toScreen, const Rect& viewport)
{
    const Rect r = ScreenBounds(local, toScreen);
    return r.x + r.width >= viewport.x && r.x <= viewport.x + viewport.width && r.y + r.height >= viewport.y
        && r.y <= viewport.y + viewport.height;
}

// The part of `a` inside `b`; an empty rectangle (no width or height) when they do not meet.
Rect Intersection(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return { x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0) };
}

} // namespace

RenderSystem& RenderSystem::Instance()
{
    return Service<RenderSystem>();
}

RenderSystem::RenderSystem(Runtime& runtime)
    : runtime_(runtime)
{
    const bool headless = runtime.Options().headless;
    headless_ = headless;
    WindowSettings settings;
    settings.logicalSize = screenSize_;
    window_ = Window::Create(headless, settings);
    backend_ = RenderBackend::Create(
        headless, *window_, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y));
    FrameHooks& hooks = FrameHooks::Instance();
    drawHook_ = hooks.Add(FramePhase::Render, kDrawOrder, [this] { RenderScene(); });
    pumpHook_ = hooks.Add(FramePhase::EndOfFrame, kPumpEventsOrder, [this] {
        window_->PumpEvents();
        if (window_->CloseRequested())
            MainLoop::Instance().Quit();
    });
}

RenderSystem::~RenderSystem()
{
    if (Runtime::Exists()) {
        FrameHooks& hooks = FrameHooks::Instance();
        hooks.Remove(drawHook_);
        hooks.Remove(pumpHook_);
    }
    // Textures held elsewhere outlive the backend as inert handles; the backend goes before the
    // window it draws into.
    backend_.reset();
    window_.reset();
}

void RenderSystem::RenderScene()
{
    if (!Draws()) {
        frame_.Clear();
        return;
    }
    if (holes_ > 0) {
        std::erase(renderers_, nullptr);
        holes_ = 0;
        for (std::size_t i = 0; i < renderers_.size(); ++i)
            renderers_[i]->renderSlot_ = i;
    }
    // A renderer may sign out while emitting (its hook logic disables another): its slot empties.
    // Those signing in meanwhile are drawn from the next frame.
    const std::size_t count = renderers_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Renderer* renderer = renderers_[i])
            renderer->Emit(frame_);
    views_.clear();
    for (const Camera* camera : CameraOrder())
        views_.push_back(camera->View());
    DrawFrame(views_);
}

void RenderSystem::Register(Renderer& renderer)
{
    if (renderer.renderSlot_ != Renderer::kNoSlot)
        return;
    renderer.renderSlot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void RenderSystem::Unregister(Renderer& renderer)
{
    if (renderer.renderSlot_ == Renderer::kNoSlot)
        return;
    renderers_[renderer.renderSlot_] = nullptr;
    renderer.renderSlot_ = Renderer::kNoSlot;
    ++holes_;
}

void RenderSystem::Register(Camera& camera)
{
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.push_back(&camera);
}

void RenderSystem::Unregister(Camera& camera)
{
    std::erase(cameras_, &camera);
}

std::vector<Camera*> RenderSystem::CameraOrder() const
{
    std::vector<Camera*> bases;
    for (Camera* camera : cameras_)
        if (camera->renderType == Camera::RenderType::Base)
            bases.push_back(camera);
    std::stable_sort(
        bases.begin(), bases.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<Camera*> order;
    for (Camera* base : bases) {
        order.push_back(base);
        for (Camera* overlay : base->Stack())
            if (overlay->renderType == Camera::RenderType::Overlay)
                order.push_back(overlay);
    }
    return order;
}

std::shared_ptr<const Sprite> RenderSystem::ResolveSprite(std::string_view name) const
{
    if (!spriteResolver_) {
        Debug::LogError("render: no sprite resolver for \"" + std::string(name) + "\"");
        return nullptr;
    }
    return spriteResolver_(name);
}

void RenderSystem::AddFeature(RenderFeature& feature)
{
    if (std::find(features_.begin(), features_.end(), &feature) == features_.end())
        features_.push_back(&feature);
}

void RenderSystem::RemoveFeature(RenderFeature& feature)
{
    std::erase(features_, &feature);
}

void RenderSystem::DrawFrame(std::span<const CameraView> cameras)
{
    const std::vector<DrawItem>& items = frame_.Items();
    std::vector<std::size_t>& order = drawOrder_;
    order.resize(items.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        return x.sortingLayer != y.sortingLayer ? x.sortingLayer < y.sortingLayer
                                                : x.sortingOrder < y.sortingOrder;
    });

    backend_->BeginFrame();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        DrawPass(static_cast<int>(i), cameras[i]);
        // A feature may add or remove features; walk a snapshot.
        featurePass_ = features_;
        for (RenderFeature* feature : featurePass_)
            if (std::find(features_.begin(), features_.end(), feature) != features_.end())
                feature->AfterCamera(static_cast<int>(i), cameras[i], *backend_);
    }
    CameraView overlay;
    overlay.clearFlags = CameraClearFlags::Nothing;
    DrawPass(-1, overlay);
    backend_->EndFrame();
    frame_.Clear();
}

void RenderSystem::DrawPass(int index, const CameraView& view)
{
    const std::vector<std::size_t>& order = drawOrder_;
    const std::vector<DrawItem>& items = frame_.Items();
    const bool overlayPass = index < 0;
    const Affine2 worldToScreen = view.WorldToScreen(screenSize_);
    const Rect viewport = view.PixelRect(screenSize_);
    backend_->BeginCamera(index, view);
    for (std::size_t i : order) {
        const DrawItem& item = items[i];
        if ((item.space == DrawSpace::Overlay) != overlayPass)
            continue;
        if (!overlayPass && !LayerMask::Contains(view.cullingMask, item.layer))
            continue;
        Affine2 toScreen = item.space == DrawSpace::World ? worldToScreen * item.transform : item.transform;
        if (!Overlaps(LocalBounds(item), toScreen, viewport))
            continue;
        if (item.clip && item.space == DrawSpace::World) {
            DrawItem clipped = item;
            clipped.clip = Intersection(ScreenBounds(*item.clip, worldToScreen), viewport);
            if (clipped.clip->width > 0.f && clipped.clip->height > 0.f)
                backend_->Draw(clipped, toScreen);
            continue;
        }
        backend_->Draw(item, toScreen);
    }
    backend_->EndCamera();
}

std::shared_ptr<SpriteAtlas> RenderSystem::LoadAtlas(const std::filesystem::path& indexFile)
{
    return SpriteAtlas::Load(indexFile, *backend_);
}

std::shared_ptr<SpriteAtlas> RenderSystem::LoadAtlasResource(std::string_view key)
{
    std::optional<std::filesystem::path> file
        = Paths::ResolveInside(runtime_.Options().assetsDir, std::string(key) + ".atlas.json");
    if (!file) {
        Debug::LogError("render: refused atlas key \"" + std::string(key) + "\"");
        return nullptr;
    }
    return LoadAtlas(*file);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file)
{
    Image frame = backend_->ReadFrame();
    if (frame.Empty()) {
        Debug::LogError(
            "render: no frame to save to " + file.string() + " (nothing is drawn without a window)");
        return false;
    }
    return PngFile::Save(frame, file);
}

} // namespace Engine
