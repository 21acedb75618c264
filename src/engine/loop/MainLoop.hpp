#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/core/Time.hpp"

namespace Engine {

class Runtime;
class SceneGraph;

// A Runtime service that runs frames. Nothing here reads the wall clock: the caller passes each
// frame's real length (a test or headless run a fixed step, a windowed run a steady clock's).
//
// One frame, in order:
//   Time::BeginFrame; Start for components that are live but not started;
//   fixed steps: as many whole Time::FixedDeltaTime steps as the frame's scaled time adds to the
//   carried-over remainder; each step runs Time::BeginFixedStep, component FixedUpdate,
//   FixedUpdate hooks, Time::EndFixedStep;
//   Start for components that became live during the fixed steps; component Update; Update hooks;
//   Routines hooks; component LateUpdate; LateUpdate hooks; Render hooks; EndOfFrame hooks;
//   SceneGraph::FlushDestroyed (destroyed objects go, OnDestroy runs).
// An exception escaping a component hook is logged and the next component runs; one escaping a
// frame hook is logged and ends that phase's pass (the later phases still run). Nothing thrown
// by a hook ends the frame.
class MainLoop final {
public:
    explicit MainLoop(Runtime& runtime);
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    static MainLoop& Instance();

    // Runs one frame of `unscaledDelta` real seconds (>= 0). Does nothing after Quit and when
    // called from inside a frame (logged).
    void RunFrame(float unscaledDelta);
    // Runs `count` frames of `unscaledDelta` seconds each, stopping early after Quit.
    void RunFrames(int count, float unscaledDelta = Time::kFixedDeltaTime);

    // Ends the run: OnApplicationQuit for every live component, then every scene object is
    // destroyed (OnDisable, OnDestroy) while all services still exist. Called inside a frame, it
    // takes effect at the end of that frame. A second call does nothing.
    void Quit();
    // True once Quit has taken effect; the application's loop stops then.
    bool HasQuit() const { return quit_; }

    // Fixed steps run by the last frame.
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }

private:
    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void FinishQuit();

    Time& time_;
    FrameHooks& hooks_;
    SceneGraph& scene_;
    // Scaled seconds not yet used by a fixed step. Double, so that frames of a length that floats
    // cannot hold exactly do not drift against the step.
    double accumulator_ = 0.0;
    int fixedStepsLastFrame_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
};

} // namespace Engine
