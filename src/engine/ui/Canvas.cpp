#include "engine/ui/Canvas.hpp"

#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasRenderer.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::UI {

Vector2 Canvas::ScreenSize()
{
    return PointerInput::kScreenSize;
}

void Canvas::Awake()
{
    if (!gameObject().GetComponent<RectTransform>())
        gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    CanvasRenderer::Instance().Add(this);
    Refresh();
}

void Canvas::OnDisable()
{
    CanvasRenderer::Instance().Remove(this);
}

// The screen or the camera may have changed during the frame.
void Canvas::LateUpdate()
{
    Refresh();
}

void Canvas::SetRenderMode(RenderMode mode)
{
    mode_ = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    camera_ = camera;
    Refresh();
}

bool Canvas::IsOverlay()
{
    Canvas* root = rootCanvas();
    return root->mode_ == RenderMode::ScreenSpaceOverlay
        || (root->mode_ == RenderMode::ScreenSpaceCamera && !root->camera_.Get());
}

void Canvas::SetSortingLayerName(std::string name)
{
    sortingLayerValue_ = SortingLayer::GetLayerValueFromName(name);
    sortingLayerName_ = std::move(name);
}

int Canvas::EffectiveSortingLayerValue()
{
    return isRootCanvas() || overrideSorting_ ? sortingLayerValue_ : rootCanvas()->sortingLayerValue_;
}

Canvas* Canvas::FindFor(const Transform& from)
{
    for (const Transform* t = &from; t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->enabled())
                return c;
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const
{
    Transform* parent = transform().parent();
    return parent ? FindFor(*parent) : nullptr;
}

Canvas* Canvas::rootCanvas()
{
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas())
        root = parent;
    return root;
}

int Canvas::EffectiveSortingOrder()
{
    return isRootCanvas() || overrideSorting_ ? sortingOrder_ : rootCanvas()->sortingOrder_;
}

float Canvas::scaleFactor()
{
    Canvas* root = rootCanvas();
    auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ScreenSize()) : 1.f;
}

bool Canvas::ScreenToWorldPoint(Vector2 screen, Vector2& world)
{
    if (IsOverlay()) {
        world = screen;
        return true;
    }
    Camera* camera = rootCanvas()->camera_.Get();
    if (!camera)
        return false;
    world = camera->ScreenToWorldPoint({ screen.x, screen.y, 0.f }).XY();
    return true;
}

void Canvas::Refresh()
{
    if (!isRootCanvas() || mode_ == RenderMode::WorldSpace)
        return;
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect)
        return;
    float scale = scaleFactor();
    Vector2 screen = ScreenSize();
    Transform& t = transform();
    Camera* camera = camera_.Get();
    if (IsOverlay() || !camera) {
        t.SetPosition({ screen.x * 0.5f, screen.y * 0.5f, t.position().z });
        t.SetRotation(0.f);
        t.SetLossyScale({ scale, scale, 1.f });
    } else {
        // Fill the camera's view: its pixel rectangle spans 2 x orthographicSize world units.
        screen = { camera->pixelWidth(), camera->pixelHeight() };
        float worldPerPixel = screen.y > 0.f ? 2.f * camera->orthographicSize / screen.y : 0.f;
        Vector3 eye = camera->transform().position();
        t.SetPosition({ eye.x, eye.y, t.position().z });
        t.SetRotation(camera->transform().rotation());
        t.SetLossyScale({ scale * worldPerPixel, scale * worldPerPixel, 1.f });
    }
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetCanvasSize(screen / scale);
}

} // namespace Engine::UI
