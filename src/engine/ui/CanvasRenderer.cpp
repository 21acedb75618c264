#include "engine/ui/CanvasRenderer.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace Engine::UI {
namespace {

std::vector<int> HierarchyPath(const Transform& t)
{
    std::vector<int> path;
    for (const Transform* at = &t; at; at = at->parent())
        path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The object's local units -> world, read off the transform itself.
Affine2 LocalToWorld(const Transform& t)
{
    Vector2 o = t.TransformPoint({ 0.f, 0.f, 0.f }).XY();
    Vector2 x = t.TransformPoint({ 1.f, 0.f, 0.f }).XY() - o;
    Vector2 y = t.TransformPoint({ 0.f, 1.f, 0.f }).XY() - o;
    return { x.x, x.y, y.x, y.y, o.x, o.y };
}

void EmitTree(Transform& t, DrawList& list)
{
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy())
        return;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        Canvas* canvas = g->isActiveAndEnabled() ? g->canvas() : nullptr;
        if (!canvas)
            continue;
        DrawItem item;
        item.space = canvas->IsOverlay() ? DrawSpace::Overlay : DrawSpace::World;
        item.layer = object.layer();
        item.sortingLayer = canvas->EffectiveSortingLayerValue();
        item.sortingOrder = canvas->EffectiveSortingOrder();
        item.transform = LocalToWorld(t);
        item.color = g->DrawColor();
        g->Emit(std::move(item), list);
    }
    for (int i = 0; i < t.childCount(); ++i)
        EmitTree(*t.GetChild(i), list);
}

} // namespace

CanvasRenderer& CanvasRenderer::Instance()
{
    return Service<CanvasRenderer>();
}

CanvasRenderer::CanvasRenderer()
    : hooks_(FrameHooks::Instance())
    , render_(RenderSystem::Instance())
{
    static_assert(kDrawOrder < RenderSystem::kDrawOrder, "the interface is listed before the frame is drawn");
    hook_ = hooks_.Add(FramePhase::Render, kDrawOrder, [this] {
        if (render_.Draws())
            Emit(render_.Frame());
    });
}

// FrameHooks and RenderSystem were made first, so they are destroyed after this service.
CanvasRenderer::~CanvasRenderer()
{
    hooks_.Remove(hook_);
}

void CanvasRenderer::Add(Canvas* canvas)
{
    canvases_.push_back(canvas);
}

void CanvasRenderer::Remove(Canvas* canvas)
{
    std::erase(canvases_, canvas);
}

void CanvasRenderer::Emit(DrawList& list)
{
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas())
            roots.emplace_back(HierarchyPath(c->transform()), c);
    std::sort(roots.begin(), roots.end());
    for (auto& [path, canvas] : roots)
        EmitTree(canvas->transform(), list);
}

} // namespace Engine::UI
