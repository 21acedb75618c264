#include "frame/hotfix/HotfixRuntimeLauncher.hpp"

HotfixRuntimeLauncher::Callbacks& HotfixRuntimeLauncher::State()
{
    return Engine::Service<Callbacks>();
}

HotfixRuntimeLauncher::Callback& HotfixRuntimeLauncher::OnFrameUpdate()
{
    return State().frame;
}

HotfixRuntimeLauncher::Callback& HotfixRuntimeLauncher::OnLateFrameUpdate()
{
    return State().lateFrame;
}

HotfixRuntimeLauncher::Callback& HotfixRuntimeLauncher::OnPhysicsStepUpdate()
{
    return State().physicsStep;
}

HotfixRuntimeLauncher::Callback& HotfixRuntimeLauncher::OnQuitAction()
{
    return State().quit;
}

void HotfixRuntimeLauncher::Run(const Callback& callback)
{
    if (callback)
        callback();
}

void HotfixRuntimeLauncher::Update()
{
    Run(State().frame);
}

void HotfixRuntimeLauncher::LateUpdate()
{
    Run(State().lateFrame);
}

void HotfixRuntimeLauncher::FixedUpdate()
{
    Run(State().physicsStep);
}

void HotfixRuntimeLauncher::OnApplicationQuit()
{
    Run(State().quit);
}
