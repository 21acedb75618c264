#pragma once

#include <memory>
#include <vector>

namespace HotfixModule {

class HotfixMono;

// The pump of the hot-update layer: passes the launcher's frame, late-frame, physics-step and quit
// calls on to every registered HotfixMono. The list belongs to the current Runtime and lives for
// the whole run. Main thread only.
class HotfixLaunch final {
public:
    HotfixLaunch() = delete;

    // Reached by name ("HotfixModule.HotfixLaunch", "Start"): logs "HotfixLaunch Start" and installs
    // the four pump operations as the launcher's callbacks. Until then the launcher forwards nothing.
    static void Start();

    // Appends `obj` (shared with the pump until it is removed). An object may appear more than once.
    static void AddHotfixMonoInst(std::shared_ptr<HotfixMono> obj);
    // Removes the first occurrence of `obj`; nothing when it is not registered.
    static void RemoveHotfixMonoInst(const HotfixMono& obj);
    // The registered objects in registration order.
    static const std::vector<std::shared_ptr<HotfixMono>>& HotfixMonoList();

    // Once per frame: walks the list by index while the index is below its current length. An
    // object marked for destruction is destroyed at once and removed, and the index stays, so the
    // next one is not skipped; every other object gets FrameUpdate. Objects appended during the
    // walk are updated in the same pass. An exception from one object is logged and the walk goes on.
    static void FrameUpdate();
    // LateFrameUpdate of every object registered when the pass starts, in list order.
    static void LateFrameUpdate();
    // PhysicsStepUpdate of every object registered when the pass starts, once per physics step.
    static void PhysicsStepUpdate();
    // Logs "hotfix ApplicationQuit"; nothing else.
    static void ApplicationQuit();
};

} // namespace HotfixModule
