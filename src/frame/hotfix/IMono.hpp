#pragma once

#include <any>

namespace HotfixModule {

// A pumped object of the hot-update layer. The pump (HotfixLaunch) calls the three per-frame
// operations of every registered object, visible or not. Main thread only.
class IMono {
public:
    virtual ~IMono() = default;

    // Registers the object with the pump and finds its child elements.
    virtual void Init() = 0;
    // Makes the object visible; `data` is whatever the opener hands over (may be empty).
    virtual void Show(std::any data) = 0;
    // Once per frame, in the launcher's Update.
    virtual void FrameUpdate() = 0;
    // Once per frame, after every Update of the frame.
    virtual void LateFrameUpdate() = 0;
    // Once per fixed physics step (0.02 s of game time).
    virtual void PhysicsStepUpdate() = 0;
    // Makes the object invisible; it stays registered and keeps receiving the per-frame calls.
    virtual void Hide() = 0;
    // Asks for destruction; the pump destroys the object on its next frame pass.
    virtual void Destroy() = 0;
};

} // namespace HotfixModule
