#pragma once

#include "engine/core/FrameHooks.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;
class Time;
class WorkerPool;
struct SwitchToWorkerThread;

// Names one started routine. A handle whose routine has ended or was stopped is stale: every
// operation on it is a harmless no-op, also after its slot was reused by a later routine.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: the null handle

    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs routines, a Runtime service. Main thread only (routines themselves may hop to a worker).
//
// Rules:
// - Start runs the routine at once, synchronously, up to its first suspension (or its end).
// - Once per frame, in FramePhase::Routines, every routine whose wait is over is resumed, in the
//   order the routines were started. A routine started during that pass is not resumed by it.
// - A stopped routine is never resumed again. Its coroutine frame, nested routines included, is
//   destroyed at once; a routine that stops itself (or is stopped while it runs) is destroyed when
//   it next suspends, and one that is on a worker thread when it returns to the main thread.
// - An exception that leaves a routine is caught and logged with its tag; it ends that routine only.
class RoutineScheduler final {
public:
    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Instance();

    // Takes ownership of `routine` and runs it up to its first suspension. `tag` groups routines
    // for KillTag and names them in the log. An empty routine gives the null handle.
    RoutineHandle Start(Routine routine, std::string tag = {});
    // Start, bound to `owner`: once the object is gone (destroyed by an end-of-frame flush), the
    // routine is stopped before it would next be resumed. An owner already gone starts nothing
    // and gives the null handle.
    RoutineHandle Start(Routine routine, ObjectRef owner, std::string tag = {});
    // Stops the routine. Returns false for a stale or null handle.
    bool Stop(RoutineHandle handle);
    // True from Start until the routine ends or is stopped.
    bool IsRunning(RoutineHandle handle) const;
    // Stops every routine (those started while this runs, by frame destructors, keep running).
    void KillAll();
    // Stops every routine started with this tag.
    void KillTag(std::string_view tag);
    // Number of routines that are running.
    std::size_t RunningCount() const { return running_; }

private:
    friend struct SwitchToWorkerThread;
    struct Entry;

    // Runs `job` on a worker thread. Jobs not started when the scheduler goes away are dropped.
    void RunOnWorker(std::function<void()> job);
    RoutineHandle Launch(Routine routine, std::string tag, ObjectRef owner);

    void Pass();
    void Resume(Entry& entry);
    void AfterResume(Entry& entry);
    bool Ready(Entry& entry);
    void Arm(RoutineWait& wait) const;
    void Finish(Entry& entry);
    void DestroyFrame(Entry& entry);
    void ReleaseSlot(Entry& entry);
    void StopEntry(Entry& entry);
    Entry* Find(RoutineHandle handle) const;

    struct Slot {
        std::uint32_t generation = 1;
        Entry* entry = nullptr;
    };

    Time& time_;
    FrameHooks& hooks_;
    FrameHooks::HookId hook_ = 0;
    std::vector<std::unique_ptr<Entry>> entries_; // in start order
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t running_ = 0;
    std::unique_ptr<WorkerPool> workers_; // made on first use
};

} // namespace Engine
