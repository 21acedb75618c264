#pragma once

#include "frame/runtime/MonoSingleton.hpp"

#include <functional>

// The persistent component of the start scene that drives the hot-update layer's pump: each frame
// it calls OnFrameUpdate, after the frame's updates OnLateFrameUpdate, each physics step
// OnPhysicsStepUpdate, and when the application quits OnQuitAction, each only when set. The four
// callbacks belong to the current Runtime and start empty; HotfixLaunch::Start fills them.
class HotfixRuntimeLauncher final : public MonoSingleton<HotfixRuntimeLauncher> {
public:
    using Callback = std::function<void()>;

    static Callback& OnFrameUpdate();
    static Callback& OnLateFrameUpdate();
    static Callback& OnPhysicsStepUpdate();
    static Callback& OnQuitAction();

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;

private:
    struct Callbacks {
        Callback frame;
        Callback lateFrame;
        Callback physicsStep;
        Callback quit;
    };
    static Callbacks& State();
    static void Run(const Callback& callback);
};
