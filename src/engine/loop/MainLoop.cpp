#include "engine/loop/MainLoop.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneGraph.hpp"

namespace Engine {
namespace {
// Absorbs the rounding of frame lengths such as 0.06 s so that they give their whole steps.
constexpr double kStepTolerance = 1e-6;

} // namespace

MainLoop::MainLoop(Runtime& runtime)
    : time_(runtime.Get<Time>())
    , hooks_(runtime.Get<FrameHooks>())
    , scene_(runtime.Get<SceneGraph>())
{
}

MainLoop& MainLoop::Instance()
{
    return Service<MainLoop>();
}

void MainLoop::RunFrame(float unscaledDelta)
{
    if (quit_)
        return;
    if (inFrame_) {
        Debug::LogError("MainLoop.RunFrame: called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    time_.BeginFrame(unscaledDelta < 0.f ? 0.f : unscaledDelta);
    scene_.RunStart();
    RunFixedSteps();
    scene_.RunStart();
    scene_.RunPhase(SceneGraph::Phase::Update);
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Routines);
    scene_.RunPhase(SceneGraph::Phase::LateUpdate);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
    scene_.FlushDestroyed();
    inFrame_ = false;
    if (quitRequested_)
        FinishQuit();
}

void MainLoop::RunFixedSteps()
{
    const double step = time_.FixedDeltaTime();
    accumulator_ += time_.DeltaTime();
    fixedStepsLastFrame_ = 0;
    while (accumulator_ + kStepTolerance >= step) {
        accumulator_ -= step;
        ++fixedStepsLastFrame_;
        time_.BeginFixedStep();
        scene_.RunPhase(SceneGraph::Phase::FixedUpdate);
        RunHooks(FramePhase::FixedUpdate);
        time_.EndFixedStep();
    }
}

void MainLoop::RunFrames(int count, float unscaledDelta)
{
    for (int i = 0; i < count && !quit_; ++i)
        RunFrame(unscaledDelta);
}

void MainLoop::RunHooks(FramePhase phase)
{
    hooks_.Run(phase);
}

void MainLoop::Quit()
{
    if (quit_)
        return;
    if (inFrame_) {
        quitRequested_ = true;
        return;
    }
    FinishQuit();
}

void MainLoop::FinishQuit()
{
    quit_ = true;
    scene_.RunApplicationQuit();
    scene_.DestroyAll();
}

} // namespace Engine
