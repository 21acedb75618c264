#include "engine/ui/EventSystem.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Selectable.hpp"

#include <algorithm>

namespace Engine::UI {
namespace {

// Sibling indices from the scene root down: a larger path is drawn later, on top.
std::vector<int> HierarchyPath(GameObject* object)
{
    std::vector<int> path;
    for (Transform* t = &object->transform(); t; t = t->parent())
        path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The chain from `object` up to the root.
std::vector<GameObject*> Chain(GameObject* object)
{
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        chain.push_back(&t->gameObject());
    return chain;
}

} // namespace

EventSystem& EventSystem::Instance()
{
    return Service<EventSystem>();
}

EventSystem::EventSystem()
    : input_(PointerInput::Instance())
    , hooks_(FrameHooks::Instance())
{
    hook_ = hooks_.Add(FramePhase::Update, kUpdateOrder, [this] { Process(); });
}

// PointerInput and FrameHooks were made first, so they are destroyed after this service.
EventSystem::~EventSystem()
{
    hooks_.Remove(hook_);
}

void EventSystem::AddRaycaster(GraphicRaycaster* raycaster)
{
    raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(GraphicRaycaster* raycaster)
{
    std::erase(raycasters_, raycaster);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen)
{
    Process();
    std::vector<std::pair<RaycastResult, std::vector<int>>> keyed;
    for (GraphicRaycaster* r : std::vector<GraphicRaycaster*>(raycasters_))
        for (const RaycastResult& hit : r->Raycast(screen))
            keyed.emplace_back(hit, HierarchyPath(hit.gameObject));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.sortingOrder != b.first.sortingOrder)
            return a.first.sortingOrder > b.first.sortingOrder;
        return b.second < a.second;
    });
    std::vector<RaycastResult> results;
    results.reserve(keyed.size());
    for (auto& k : keyed)
        results.push_back(k.first);
    return results;
}

GameObject* EventSystem::currentSelectedGameObject()
{
    Process();
    return selected_.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    GameObject* old = selected_.Get();
    if (old == object)
        return;
    selected_ = object;
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>())
            s->OnDeselect();
    if (object)
        for (Selectable* s : object->GetComponents<Selectable>())
            s->OnSelect();
}

bool EventSystem::IsPointerOverGameObject(int pointerId)
{
    Process();
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.Get() != nullptr;
}

void EventSystem::Process()
{
    if (processing_)
        return;
    if (input_.FrameSerial() != frame_) {
        frame_ = input_.FrameSerial();
        handled_ = 0;
    }
    processing_ = true;
    while (handled_ < input_.FrameEvents().size()) {
        PointerEvent event = input_.FrameEvents()[handled_++];
        Handle(event);
    }
    processing_ = false;
}

void EventSystem::Handle(const PointerEvent& event)
{
    std::vector<RaycastResult> hits = RaycastAll(event.screen); // does not re-enter Process
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;

    PointerEventData& data = pointers_[event.pointerId];
    data.pointerId = event.pointerId;
    data.button = event.pointerId == PointerInput::kSecondary ? PointerEventData::InputButton::Right
                                                              : PointerEventData::InputButton::Left;
    data.delta = event.kind == PointerEvent::Kind::Press ? Vector2 {} : event.screen - data.position;
    data.position = event.screen;
    data.pointerCurrentRaycast = hit;
    switch (event.kind) {
    case PointerEvent::Kind::Press:
        Press(data, hit);
        break;
    case PointerEvent::Kind::Drag:
        Drag(data, hit);
        break;
    case PointerEvent::Kind::Release:
        Release(data, hit);
        break;
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit)
{
    data.pressPosition = data.position;
    data.dragging = false;
    MoveEnter(data, hit);

    GameObject* selectable = ExecuteEvents::GetEventHandler<Selectable>(hit);
    if (selectable != selected_.Get())
        SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.eligibleForClick = true;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Drag(PointerEventData& data, GameObject* hit)
{
    MoveEnter(data, hit);
    GameObject* drag = data.pointerDrag.Get();
    if (!drag)
        return;
    if (!data.dragging && Vector2::Distance(data.position, data.pressPosition) >= kDragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    if (data.dragging)
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit)
{
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (pressed && data.eligibleForClick
        && pressed == ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit))
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
    MoveEnter(data, nullptr);
}

void EventSystem::MoveEnter(PointerEventData& data, GameObject* hit)
{
    GameObject* old = data.pointerEnter.Get();
    if (old == hit)
        return;
    std::vector<GameObject*> oldChain = Chain(old);
    std::vector<GameObject*> newChain = Chain(hit);
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    for (GameObject* o : oldChain) {
        if (inChain(newChain, o))
            break;
        ExecuteEvents::Execute<IPointerExitHandler>(
            o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = hit;
    for (GameObject* o : newChain) {
        if (inChain(oldChain, o))
            break;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

} // namespace Engine::UI
