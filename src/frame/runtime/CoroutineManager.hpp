#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <functional>
#include <vector>

// The one host of the game's routines, of two kinds, both run by the engine's RoutineScheduler:
// - engine routines (StartCoroutineSafe), bound to this manager's object and tracked here so
//   that leaving a level can stop them;
// - scheduler routines (StartCoroutineHandleSafe, DelayToDo), addressed by handle and started
//   with kSchedulerTag; KillAllDelayToDo kills every routine of that tag, whoever started it.
// Routines other components start on the RoutineScheduler under their own tags are neither.
// Main thread only.
class CoroutineManager final : public MonoSingleton<CoroutineManager> {
public:
    static constexpr const char* kSchedulerTag = "Scheduler";
    static constexpr const char* kEngineRoutineTag = "CoroutineManager";

    // Runs the routine up to its first wait, tracks it and returns its handle.
    static Engine::RoutineHandle StartCoroutineSafe(Engine::Routine routine);
    // Stops a tracked routine and forgets it; a finished or stale handle does no harm.
    static void StopCoroutineSafe(Engine::RoutineHandle handle);

    // Runs the routine as a scheduler routine (untracked) and returns its handle.
    static Engine::RoutineHandle StartCoroutineHandleSafe(Engine::Routine routine);
    // Kills that scheduler routine; a finished or stale handle does nothing.
    static void StopCoroutineHandleSafe(Engine::RoutineHandle handle);
    // Runs `action` (when present) after `delayTime` seconds of game time, on the main thread in
    // the scheduler's pass. The handle cancels it through StopCoroutineHandleSafe.
    static Engine::RoutineHandle DelayToDo(float delayTime, std::function<void()> action);

    // Stops every tracked engine routine, forgets them, then kills every scheduler routine: this
    // is how leaving a level kills the level's routines (the level scene's Exit, the level
    // controller's ClearLevel and its test restart call it).
    static void KillAllDelayToDo();

private:
    std::vector<Engine::RoutineHandle> _delayTodoList;
};
