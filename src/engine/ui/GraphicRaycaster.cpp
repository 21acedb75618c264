#include "engine/ui/GraphicRaycaster.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine::UI {
namespace {

// Graphics of `canvas` below `t` in drawing order (parents first, siblings in order).
void CollectGraphics(Transform& t, const Canvas* canvas, std::vector<Graphic*>& out)
{
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy())
        return;
    for (Canvas* c : object.GetComponents<Canvas>())
        if (c != canvas && c->enabled())
            return; // a nested canvas keeps its own graphics
    for (Graphic* g : object.GetComponents<Graphic>())
        out.push_back(g);
    for (int i = 0; i < t.childCount(); ++i)
        CollectGraphics(*t.GetChild(i), canvas, out);
}

} // namespace

Canvas* GraphicRaycaster::canvas() const
{
    for (Canvas* c : gameObject().GetComponents<Canvas>())
        if (c->enabled())
            return c;
    return nullptr;
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screen)
{
    std::vector<RaycastResult> hits;
    Canvas* owner = canvas();
    Vector2 world;
    if (!isActiveAndEnabled() || !owner || !owner->ScreenToWorldPoint(screen, world))
        return hits;
    std::vector<Graphic*> graphics;
    CollectGraphics(transform(), owner, graphics);
    int order = owner->EffectiveSortingOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (g->isActiveAndEnabled() && g->raycastTarget() && g->Raycast(world))
            hits.push_back({ &g->gameObject(), g, this, order, world });
    }
    return hits;
}

void GraphicRaycaster::OnEnable()
{
    EventSystem::Instance().AddRaycaster(this);
}

void GraphicRaycaster::OnDisable()
{
    EventSystem::Instance().RemoveRaycaster(this);
}

} // namespace Engine::UI
