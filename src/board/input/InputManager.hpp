#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <functional>

namespace Engine {
class Collider2D;
}

namespace MatchCore {

class TouchArea;

// Reads the pointer once per frame and reports, through five callbacks, what it does on the
// board (the secondary button does nothing on the board): the square under it is found by a 2D point query at
// the pointer's scene position (main camera) on the layer "Item", where the squares' colliders lie. A press
// is taken only when it lands on a board collider while no interface element is selected (a press that
// selected a button belongs to the interface), and the release that ends an untaken press is ignored. Lives
// on "MonoSingletons" for the whole run; the level controller's touch handling binds the
// callbacks once. Main thread only.
class InputManager final : public MonoSingleton<InputManager> {
public:
    // Press of the primary button on a square.
    std::function<void(const TouchArea&)> LeftTouchDownCallBack;
    // Press of the primary button on a board collider that is no square.
    std::function<void()> LeftTouchDownOnEmptySpaceCallBack;
    // Release of the primary button on a square, after a taken press.
    std::function<void(const TouchArea&)> LeftTouchUpCallBack;
    // Once per press, when the held pointer reaches another collider than the pressed one: the
    // drag direction from the press position, a unit vector along the larger axis (a tie goes to
    // the vertical axis), or zero when the pointer did not move.
    std::function<void(Engine::Vector2)> TouchMoveCallBack;

protected:
    void Update() override;

private:
    // The collider under the pointer on the layer "Item", or null (also without a main camera).
    Engine::Collider2D* Query(Engine::Vector2* scenePosition) const;
    static bool IsInterfaceSelected();
    void Press();
    void Hold();
    void Release();

    Engine::Vector2 _deltaPos;
    Engine::Vector2 _mousePos; // scene position of the press
    Engine::ObjectRef touchObject; // the pressed collider's object, until a drag was reported
    Engine::ComponentRef<TouchArea> touchArea;
    bool pressTaken_ = false;
};

} // namespace MatchCore
