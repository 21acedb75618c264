#include "engine/ui/Canvas.hpp"

#include "engine/input/PointerInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::UI {

Vector2 Canvas::ScreenSize() { return PointerInput::kScreenSize; }

void Canvas::Awake()
{
    if (!gameObject().GetComponent<RectTransform>())
        gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { Refresh(); }

// The screen or the camera may have changed during the frame.
void Canvas::LateUpdate() { Refresh(); }

void Canvas::SetRenderMode(RenderMode mode)
{
    mode_ = mode;
    Refresh();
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
    if (rootCanvas()->mode_ == RenderMode::WorldSpace)
        return false;
    world = screen;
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
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, t.position().z});
    t.SetRotation(0.f);
    t.SetLossyScale({scale, scale, 1.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetCanvasSize(screen / scale);
}

} // namespace Engine::UI
