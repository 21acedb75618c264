#pragma once

#include "engine/core/Math.hpp"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;
class GraphicRaycaster;

// One element under a screen point. The pointers are valid until the end of the frame.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    int sortingOrder = 0; // the canvas's effective order
    Vector2 worldPosition; // the point in the canvas's world
};

} // namespace Engine::UI
