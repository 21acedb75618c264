#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace Engine::UI {

// What the event system knows about one pointer while it is down, handed to every pointer
// handler. Positions are screen pixels (see PointerEvent).
struct PointerEventData {
    enum class InputButton { Left, Right };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta; // since the previous event of this pointer

    ObjectRef pointerCurrentRaycast; // the topmost element under the pointer, or none
    ObjectRef pointerEnter; // the element the pointer is over (enter/exit)
    ObjectRef pointerPress; // the object that took the press (down or click handler)
    ObjectRef rawPointerPress; // the element under the pointer at the press
    ObjectRef pointerDrag; // the object that takes drags from this press
    bool eligibleForClick = false;
    bool dragging = false;
};

} // namespace Engine::UI
