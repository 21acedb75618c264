/*
 * Drives started routines from a frame hook. Launch gives a routine an entry and a slot and
 * resumes it at once; when it suspends, it is left to a worker, finished, destroyed, or has its
 * wait armed. Pass then tests the waits and resumes the routines that are due. Stopping frees the
 * slot immediately, while the frame may have to live on until nothing is running it. Until the
 * scheduler itself goes, entries are erased only at the end of a pass, so calls made from inside a
 * routine do not shift the indexes the loops use.
 */
#include "engine/routine/RoutineScheduler.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/WorkerPool.hpp"

#include <algorithm>

namespace Engine {
namespace {
// Frame lengths summed in floating point fall a hair short of a wait of the same length.
constexpr double kTimeEpsilon = 1e-5;
constexpr unsigned kWorkerThreads = 2;

// An exception_ptr cannot be inspected directly, so it is thrown again and caught by type.
std::string Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a non-standard exception";
    }
}
} // namespace

// Can outlive its slot: a routine stopped while executing or on a worker has `live` false but
// keeps its frame until control is back on the main thread.
struct RoutineScheduler::Entry {
    RoutineContext context;
    Routine routine;
    std::string tag;
    ObjectRef owner; // empty when not bound to an object
    std::uint32_t slot = 0;
    bool live = true; // holds its slot: started and neither ended nor stopped
    bool executing = false; // resumed on the main thread right now
    bool finished = false; // the frame is gone; the entry waits to be swept
};

RoutineScheduler::RoutineScheduler(Runtime& runtime)
    : time_(runtime.Get<Time>())
    , hooks_(runtime.Get<FrameHooks>())
{
    hook_ = hooks_.Add(FramePhase::Routines, 0, [this] { Pass(); });
}

RoutineScheduler::~RoutineScheduler()
{
    hooks_.Remove(hook_);
    // First let no worker hold a routine, then destroy every frame.
    workers_.reset();
    // The size is read anew on each turn, because destructors of a frame's locals may start
    // routines, which are appended and must be destroyed too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.live)
            ReleaseSlot(entry);
        DestroyFrame(entry);
    }
    entries_.clear();
}

RoutineScheduler& RoutineScheduler::Instance()
{
    return Service<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::string tag)
{
    return Launch(std::move(routine), std::move(tag), {});
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectRef owner, std::string tag)
{
    if (!owner)
        return {};
    return Launch(std::move(routine), std::move(tag), owner);
}

RoutineHandle RoutineScheduler::Launch(Routine routine, std::string tag, ObjectRef owner)
{
    if (!routine)
        return {};
    auto made = std::make_unique<Entry>();
    Entry& entry = *made;
    entry.context.scheduler = this;
    entry.context.leaf = routine.handle_;
    // The promise now points into the entry, so the entry must not move; entries_ holds pointers
    // and can grow without moving it.
    routine.handle_.promise().context = &entry.context;
    entry.routine = std::move(routine);
    entry.tag = std::move(tag);
    entry.owner = owner;

    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].entry = &entry;
    entry.slot = index;
    // Built before Resume, since the routine may end during that call and free its slot; the
    // caller then gets a handle that is already stale.
    RoutineHandle handle { index, slots_[index].generation };
    entries_.push_back(std::move(made));
    ++running_;
    Resume(entry);
    return handle;
}

bool RoutineScheduler::Stop(RoutineHandle handle)
{
    Entry* entry = Find(handle);
    if (!entry)
        return false;
    StopEntry(*entry);
    return true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return Find(handle) != nullptr;
}

void RoutineScheduler::KillAll()
{
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
        StopEntry(*entries_[i]);
}

void RoutineScheduler::KillTag(std::string_view tag)
{
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (entries_[i]->tag == tag)
            StopEntry(*entries_[i]);
}

void RoutineScheduler::RunOnWorker(std::function<void()> job)
{
    if (!workers_)
        workers_ = std::make_unique<WorkerPool>(kWorkerThreads);
    workers_->Submit(std::move(job));
}

void RoutineScheduler::Pass()
{
    // Routines started by this pass sit past `count` and wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.executing || entry.context.onWorker.load(std::memory_order_acquire))
            continue;
        // Tested before `live`, so a routine that was stopped on a worker but still ran to its end
        // has its exception logged.
        if (entry.context.done) {
            Finish(entry); // ended on a worker
            continue;
        }
        if (!entry.live) {
            DestroyFrame(entry); // stopped while on a worker
            continue;
        }
        if (entry.owner.id() != 0 && !entry.owner) {
            StopEntry(entry);
            continue;
        }
        // A predicate may stop its own routine.
        if (Ready(entry) && entry.live)
            Resume(entry);
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->finished; });
}

void RoutineScheduler::Resume(Entry& entry)
{
    entry.executing = true;
    // The outermost frame may be suspended on a nested routine, so the leaf is resumed. The call
    // returns when the routine suspends or ends.
    entry.context.leaf.resume();
    entry.executing = false;
    AfterResume(entry);
}

void RoutineScheduler::AfterResume(Entry& entry)
{
    if (entry.context.onWorker.load(std::memory_order_acquire))
        return; // a worker owns it now
    if (entry.context.done)
        Finish(entry);
    else if (!entry.live)
        DestroyFrame(entry);
    else
        Arm(entry.context.wait);
}

bool RoutineScheduler::Ready(Entry& entry)
{
    RoutineWait& wait = entry.context.wait;
    Arm(wait); // a wait awaited on a worker is armed when the routine is back
    switch (wait.kind) {
    case RoutineWait::Kind::Frames:
        // A wait of 2 frames armed at frame 10 is over from frame 12 on.
        return static_cast<double>(time_.FrameCount()) >= wait.deadline;
    case RoutineWait::Kind::GameSeconds:
        return time_.GameTime() + kTimeEpsilon >= wait.deadline;
    case RoutineWait::Kind::RealSeconds:
        return time_.RealtimeSinceStartup() + kTimeEpsilon >= wait.deadline;
    case RoutineWait::Kind::Until:
    case RoutineWait::Kind::While:
        try {
            return wait.predicate() == (wait.kind == RoutineWait::Kind::Until);
        } catch (...) {
            wait.error = std::current_exception();
            return true;
        }
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::MainThread:
        break;
    }
    return true;
}

void RoutineScheduler::Arm(RoutineWait& wait) const
{
    // Ready calls this on every test; without the check the deadline would move ahead each time
    // and never be reached.
    if (wait.armed)
        return;
    switch (wait.kind) {
    case RoutineWait::Kind::Frames:
        wait.deadline = static_cast<double>(time_.FrameCount()) + wait.amount;
        break;
    case RoutineWait::Kind::GameSeconds:
        wait.deadline = time_.GameTime() + wait.amount;
        break;
    case RoutineWait::Kind::RealSeconds:
        wait.deadline = time_.RealtimeSinceStartup() + wait.amount;
        break;
    default:
        break;
    }
    wait.armed = true;
}

void RoutineScheduler::Finish(Entry& entry)
{
    // Read before DestroyFrame, as the promise lives inside the frame. A nested routine's
    // exception gets here only if no parent caught it.
    if (std::exception_ptr error = entry.routine.handle_.promise().error) {
        std::string who = entry.tag.empty() ? std::string("a routine") : "routine \"" + entry.tag + "\"";
        Debug::LogError("RoutineScheduler: " + who + " ended by an exception: " + Describe(error));
    }
    if (entry.live)
        ReleaseSlot(entry);
    DestroyFrame(entry);
}

void RoutineScheduler::DestroyFrame(Entry& entry)
{
    if (entry.finished)
        return;
    entry.finished = true;
    // Destroying the frame runs the destructors of its locals, which may call back in here.
    Routine frame = std::move(entry.routine);
}

void RoutineScheduler::ReleaseSlot(Entry& entry)
{
    entry.live = false;
    --running_;
    Slot& slot = slots_[entry.slot];
    slot.entry = nullptr;
    // Makes old handles stale: after slot 3 goes from generation 1 to 2, handle {3, 1} no longer
    // matches. Wrapping past 4294967295 skips 0, which marks the null handle.
    if (++slot.generation == 0)
        slot.generation = 1;
    freeSlots_.push_back(entry.slot);
}

void RoutineScheduler::StopEntry(Entry& entry)
{
    if (!entry.live)
        return;
    ReleaseSlot(entry);
    // A coroutine may be destroyed only while suspended. Otherwise AfterResume or a later Pass
    // sees `live` false and destroys the frame.
    if (!entry.executing && !entry.context.onWorker.load(std::memory_order_acquire))
        DestroyFrame(entry);
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const
{
    if (!handle || handle.index >= slots_.size())
        return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.entry : nullptr;
}

} // namespace Engine
