#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RaycastResult.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace Engine {
struct PointerEvent;
class PointerInput;
} // namespace Engine

namespace Engine::UI {

class GraphicRaycaster;

// Turns the frame's pointer events into interface events, a Runtime service.
//
// Each frame's events (PointerInput::FrameEvents) are handled once, in arrival order, at the
// first of: an Update frame hook (order kUpdateOrder), or any query below. So code that asks
// (board input testing whether the interface took a press) always sees this frame's answer.
//
// Per pointer event, with `hit` the topmost element under the pointer (RaycastAll):
// - Press: enter/exit follow `hit`; the selection is cleared unless `hit` lies on the selected
//   object; IPointerDownHandler goes up from `hit` (the object taking it, else the click handler
//   above `hit`, becomes the pressed object); the drag handler above `hit` is noted.
// - Drag: enter/exit follow `hit`; once the pointer has moved kDragThreshold pixels from the
//   press, IBeginDragHandler goes to the drag handler (a pressed object other than it gets
//   IPointerUpHandler and loses its click), then IDragHandler on every move.
// - Release: IPointerUpHandler to the pressed object; IPointerClickHandler to it when the click
//   handler above `hit` is that same object; IEndDragHandler when a drag began; then the
//   pointer exits everything (touch behaviour: no hover without a press).
class EventSystem final {
public:
    static constexpr float kDragThreshold = 10.f; // screen pixels
    static constexpr int kUpdateOrder = -1000;

    static EventSystem& Instance();
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Every live raycaster's hits at a screen point, topmost first: higher canvas sorting order
    // first, then later in the hierarchy first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);
    // The selected object (a selectable that was pressed), or null.
    GameObject* currentSelectedGameObject();
    // Selects `object` (null clears); the old selection is told first.
    void SetSelectedGameObject(GameObject* object);
    // Whether the pointer's last event was over an interface element.
    bool IsPointerOverGameObject(int pointerId = 0);

    // Handles this frame's pointer events not handled yet. Idempotent within a frame.
    void Process();

    // For GraphicRaycaster.
    void AddRaycaster(GraphicRaycaster* raycaster);
    void RemoveRaycaster(GraphicRaycaster* raycaster);

private:
    void Handle(const PointerEvent& event);
    void Press(PointerEventData& data, GameObject* hit);
    void Drag(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, GameObject* hit);
    void MoveEnter(PointerEventData& data, GameObject* hit);

    PointerInput& input_;
    FrameHooks& hooks_;
    FrameHooks::HookId hook_ = 0;
    std::vector<GraphicRaycaster*> raycasters_;
    std::map<int, PointerEventData> pointers_;
    ObjectRef selected_;
    std::uint64_t frame_ = 0; // PointerInput frame whose events were handled
    std::size_t handled_ = 0; // how many of them
    bool processing_ = false;
};

} // namespace Engine::UI
