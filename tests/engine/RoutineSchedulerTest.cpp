/*
 * Runs small coroutines on the shared scheduler and checks in which frame each step happens and
 * when their frames are destroyed. Start runs a routine at once up to its first real wait, and
 * every Frame() then makes one pass that resumes those whose wait is over. Bodies write frame
 * numbers or counters through pointers to the test's locals, so a routine that would outlive its
 * test has to be killed first. Before the first Frame() the frame count is 0.
 */
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"

#include "FacilityTestFixture.hpp"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

std::int64_t Now()
{
    return Time::Instance().FrameCount();
}

// Counts live coroutine frames: one per routine body still holding it.
struct Alive {
    // The guard sits inside the coroutine frame, so the count drops when the body ends, when it
    // throws and when the scheduler destroys it in the middle of a wait.
    explicit Alive(int* n)
        : count(n)
    {
        ++*count;
    }
    ~Alive() { --*count; }
    int* count;
};

Routine FrameSteps(std::vector<std::int64_t>* log)
{
    log->push_back(Now());
    co_await NextFrame();
    log->push_back(Now());
    co_await WaitFrames(3);
    log->push_back(Now());
    co_await WaitFrames(0); // no suspension
    log->push_back(Now());
}

Routine Seconds(std::vector<std::int64_t>* log, float seconds, int times)
{
    for (int i = 0; i < times; ++i) {
        co_await WaitForSeconds(seconds);
        log->push_back(Now());
    }
}

Routine RealSeconds(std::vector<std::int64_t>* log, float seconds)
{
    co_await WaitForSecondsRealtime(seconds);
    log->push_back(Now());
}

// Never ends by itself, so a test that starts it must stop it while both counters still exist.
Routine Forever(int* alive, int* resumes)
{
    Alive guard(alive);
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

Routine SleepLong(int* alive)
{
    Alive guard(alive);
    co_await WaitForSeconds(100.f);
}

Routine Parent(int* alive, std::vector<std::string>* log)
{
    Alive guard(alive);
    log->push_back("parent-start");
    // The child lives in its own coroutine frame, so a waiting parent accounts for two in the
    // counter.
    co_await SleepLong(alive);
    log->push_back("parent-end");
}

class RoutineTest : public FacilityTest {
protected:
    RoutineScheduler& scheduler = RoutineScheduler::Instance();
};

} // namespace

TEST_F(RoutineTest, FrameWaitsResumeInExactFrames)
{
    Frame(); // frame 1
    std::vector<std::int64_t> log;
    auto handle = scheduler.Start(FrameSteps(&log));
    EXPECT_EQ(log, (std::vector<std::int64_t> { 1 })); // ran synchronously to its first wait
    Frames(5);
    // The next frame is 2, three more make 5, and a wait of 0 frames goes on within the same pass,
    // which gives the second 5.
    EXPECT_EQ(log, (std::vector<std::int64_t> { 1, 2, 5, 5 }));
    EXPECT_FALSE(scheduler.IsRunning(handle));
}

TEST_F(RoutineTest, SecondWaitsFollowTheGameClock)
{
    // Started at game time 0.02 (frame 1): 0.1 s at 0.02 s frames ends in frame 6, then 11.
    Frame();
    std::vector<std::int64_t> scaled;
    scheduler.Start(Seconds(&scaled, 0.1f, 2));
    Frames(4);
    // Frame 5 is only 0.08 s after the start, so the first wait is still open. The second wait
    // counts from frame 6, hence 11.
    EXPECT_TRUE(scaled.empty());
    Frames(6);
    EXPECT_EQ(scaled, (std::vector<std::int64_t> { 6, 11 }));

    // Half speed doubles a game-time wait; real-time waits ignore the scale, even a scale of 0.
    std::vector<std::int64_t> slow, real, frozen;
    Time::Instance().SetTimeScale(0.5f);
    scheduler.Start(Seconds(&slow, 0.1f, 1));
    Frames(10);
    // Started in frame 11 with 0.01 s of game time per frame, so 0.1 s takes ten frames.
    EXPECT_EQ(slow, (std::vector<std::int64_t> { 21 }));

    Time::Instance().SetTimeScale(0.f);
    scheduler.Start(Seconds(&frozen, 0.1f, 1));
    scheduler.Start(RealSeconds(&real, 0.1f));
    Frames(20);
    // Started in frame 21; the real-time clock still moves 0.02 s per frame, so the wait ends five
    // frames later.
    EXPECT_EQ(real, (std::vector<std::int64_t> { 26 }));
    EXPECT_TRUE(frozen.empty());
    // The frozen routine is still waiting and holds a pointer to a local vector.
    scheduler.KillAll();
}

TEST_F(RoutineTest, RoutineStartedDuringThePassWaitsForTheNextPass)
{
    std::vector<std::string> log;
    // The coroutines take what they need as parameters, which are copied into the coroutine frame.
    // Captures of a lambda would stay in the lambda object, which may be gone when the routine
    // resumes.
    struct Local {
        static Routine Child(std::vector<std::string>* log)
        {
            log->push_back("child-" + std::to_string(Now()));
            co_await NextFrame();
            log->push_back("child-" + std::to_string(Now()));
        }
        static Routine Spawner(std::vector<std::string>* log)
        {
            co_await NextFrame();
            // The child runs to its first wait inside this call, so it logs before the spawner
            // does. Its wait starts in the middle of pass 1, and that pass must not resume it
            // again.
            RoutineScheduler::Instance().Start(Child(log));
            log->push_back("spawner-" + std::to_string(Now()));
            co_await NextFrame();
        }
    };
    scheduler.Start(Local::Spawner(&log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string> { "child-1", "spawner-1", "child-2" }));
}

TEST_F(RoutineTest, PredicateWaits)
{
    bool open = false;
    std::vector<std::string> log;
    struct Local {
        static Routine Gate(bool* open, std::vector<std::string>* log)
        {
            co_await WaitUntil([] { return true; }); // already true: no suspension
            log->push_back("a" + std::to_string(Now()));
            co_await WaitUntil([open] { return *open; });
            log->push_back("b" + std::to_string(Now()));
            co_await WaitWhile([open] { return *open; });
            log->push_back("c" + std::to_string(Now()));
        }
    };
    scheduler.Start(Local::Gate(&open, &log));
    Frames(2);
    // The change is made between frames and noticed by the next pass: frames 1 and 2 found the
    // gate shut, frame 3 opens it. Frame 4 still finds it open, so the last wait ends in frame 5.
    open = true;
    Frames(2);
    open = false;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string> { "a0", "b3", "c5" }));
}

TEST_F(RoutineTest, StopMidWaitDestroysFramesAndStaleHandlesAreHarmless)
{
    int alive = 0, resumes = 0;
    std::vector<std::string> log;
    auto nested = scheduler.Start(Parent(&alive, &log));
    auto looping = scheduler.Start(Forever(&alive, &resumes));
    EXPECT_EQ(alive, 3); // parent, its nested child, the loop
    Frames(2);
    EXPECT_EQ(resumes, 2);

    EXPECT_TRUE(scheduler.Stop(nested));
    EXPECT_EQ(alive, 1); // the parent and its child are gone at once
    EXPECT_FALSE(scheduler.IsRunning(nested));
    EXPECT_FALSE(scheduler.Stop(nested));

    // The stale handle must not reach the routine that reuses its slot.
    int otherAlive = 0, otherResumes = 0;
    auto reuse = scheduler.Start(Forever(&otherAlive, &otherResumes));
    // Both handles carry the same index, so something else in them has to tell the old routine
    // from the new one.
    EXPECT_EQ(reuse.index, nested.index);
    EXPECT_FALSE(scheduler.Stop(nested));
    EXPECT_TRUE(scheduler.IsRunning(reuse));

    scheduler.KillAll();
    EXPECT_EQ(alive + otherAlive, 0);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    EXPECT_FALSE(scheduler.IsRunning(looping));
    Frames(2);
    EXPECT_EQ(resumes, 2);
    // Stopping destroys the parent without resuming it, so "parent-end" is never logged.
    EXPECT_EQ(log, (std::vector<std::string> { "parent-start" }));
}

TEST_F(RoutineTest, KillTagStopsOnlyThatTag)
{
    int alive = 0, a = 0, b = 0;
    auto level = scheduler.Start(Forever(&alive, &a), "level");
    auto other = scheduler.Start(Forever(&alive, &b), "ui");
    // Called before any pass, so the tagged loop never gets past its first wait and its counter
    // stays 0.
    scheduler.KillTag("level");
    Frame();
    EXPECT_FALSE(scheduler.IsRunning(level));
    EXPECT_TRUE(scheduler.IsRunning(other));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(alive, 1);
    scheduler.KillAll(); // before the counters go out of scope
}

TEST_F(RoutineTest, RoutineThatKillsAllRunsToItsNextSuspensionOnly)
{
    int alive = 0, resumes = 0;
    std::vector<std::string> log;
    struct Local {
        static Routine Killer(int* alive, std::vector<std::string>* log)
        {
            Alive guard(alive);
            co_await NextFrame();
            // The calling routine is among those killed, but its frame is still executing and
            // cannot be destroyed here. It runs on to the next co_await and is destroyed there.
            RoutineScheduler::Instance().KillAll();
            log->push_back("after-kill");
            co_await NextFrame();
            log->push_back("never");
        }
    };
    // Routines are resumed in the order they were started, so this one has had its turn when the
    // killer runs and the third has not.
    scheduler.Start(Forever(&alive, &resumes));
    scheduler.Start(Local::Killer(&alive, &log));
    int third = 0;
    scheduler.Start(Forever(&alive, &third));
    Frame();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(resumes, 1); // resumed before the killer in that pass
    EXPECT_EQ(third, 0); // stopped before its turn
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string> { "after-kill" }));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndPassExceptionsUp)
{
    std::vector<std::string> log;
    struct Local {
        static Routine Step(std::vector<std::string>* log, std::string name)
        {
            log->push_back(name + std::to_string(Now()));
            co_await NextFrame();
        }
        static Routine Failing()
        {
            co_await NextFrame();
            throw std::runtime_error("child failed");
        }
        static Routine Outer(std::vector<std::string>* log)
        {
            co_await Step(log, "a");
            co_await Step(log, "b"); // starts in the pass in which the first one ends
            try {
                // The exception surfaces at this co_await as if the child were an ordinary call.
                // Step "a" ends in frame 1 and "b" in frame 2, so the child throws in frame 3.
                co_await Failing();
            } catch (const std::exception& e) {
                log->push_back(std::string("caught ") + e.what() + std::to_string(Now()));
            }
            co_await Failing(); // not caught: ends the routine
            log->push_back("never");
        }
    };
    auto handle = scheduler.Start(Local::Outer(&log), "outer");
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string> { "a0", "b1", "caught child failed3" }));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    // The caught exception is not reported. The one that leaves the outermost routine is, together
    // with the tag given to Start.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("\"outer\""), std::string::npos);
    EXPECT_NE(Errors()[0].find("child failed"), std::string::npos);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndThrowingPredicateReachesTheRoutine)
{
    int alive = 0, resumes = 0;
    std::vector<std::string> log;
    struct Local {
        static Routine Thrower()
        {
            co_await NextFrame();
            throw std::runtime_error("broken");
        }
        static Routine BadPredicate(std::vector<std::string>* log)
        {
            try {
                // The scheduler calls the predicate during its pass, but the exception is raised
                // at this wait, where the routine can catch it. It fails first in frame 2.
                co_await WaitUntil([] {
                    if (Now() >= 2)
                        throw std::logic_error("predicate failed");
                    return false;
                });
            } catch (const std::logic_error& e) {
                log->push_back(e.what() + std::to_string(Now()));
            }
        }
    };
    scheduler.Start(Forever(&alive, &resumes));
    scheduler.Start(Local::Thrower());
    scheduler.Start(Local::BadPredicate(&log));
    Frames(3);
    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(log, (std::vector<std::string> { "predicate failed2" }));
    // Only the exception nobody caught is logged; the loop beside it went on through all three
    // passes.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("broken"), std::string::npos);
    scheduler.KillAll();
}

TEST_F(RoutineTest, WorkerHopRunsOffTheMainThreadAndComesBackInAPass)
{
    struct Trace {
        std::thread::id before, worker, after;
        bool nestedOnWorker = false;
        std::int64_t afterFrame = -1;
    };
    struct Local {
        static Routine Nested(Trace* t)
        {
            // A nested routine runs on whichever thread its parent is on. The comparison also
            // shows that the second switch did not move the parent to another worker.
            t->nestedOnWorker = std::this_thread::get_id() == t->worker;
            co_return;
        }
        static Routine Hop(Trace* t)
        {
            t->before = std::this_thread::get_id();
            co_await SwitchToMainThread(); // already there: no suspension
            co_await SwitchToWorkerThread();
            t->worker = std::this_thread::get_id();
            co_await SwitchToWorkerThread(); // already there
            co_await Nested(t);
            co_await SwitchToMainThread();
            t->after = std::this_thread::get_id();
            t->afterFrame = Now();
        }
    };
    Trace trace;
    auto handle = scheduler.Start(Local::Hop(&trace));
    // The worker's part has no wall-clock length to wait for: pump frames until it is back.
    for (int i = 0; i < 100000 && scheduler.IsRunning(handle); ++i) {
        Frame();
        std::this_thread::yield();
    }
    // The worker writes to the trace, so its fields are read only once the routine is known to be
    // over.
    ASSERT_FALSE(scheduler.IsRunning(handle));
    const auto main = std::this_thread::get_id();
    EXPECT_EQ(trace.before, main);
    EXPECT_NE(trace.worker, main);
    EXPECT_TRUE(trace.nestedOnWorker);
    EXPECT_EQ(trace.after, main);
    // The routine left in frame 0, and the way back to the main thread leads through a pass, so
    // the frame is at least 1.
    EXPECT_GE(trace.afterFrame, 1);
}

TEST_F(RoutineTest, StopWhileOnWorkerDestroysTheFrameOnceItIsBack)
{
    int alive = 0;
    struct Local {
        static Routine Away(int* alive)
        {
            Alive guard(alive);
            co_await SwitchToWorkerThread();
            co_await NextFrame(); // brings it back to the main thread
            co_await WaitForSeconds(100.f);
        }
    };
    auto handle = scheduler.Start(Local::Away(&alive));
    // The handle is dead at once, even if the body is still on the worker. Its frame has to wait
    // until it is back, which is why the loop pumps frames until the guard is gone.
    EXPECT_TRUE(scheduler.Stop(handle));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    for (int i = 0; i < 100000 && alive != 0; ++i) {
        Frame();
        std::this_thread::yield();
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, RoutineBoundToAnObjectStopsOnceTheObjectIsGone)
{
    int alive = 0, resumes = 0;
    ObjectRef owner = SceneGraph::Instance().CreateGameObject("owner");
    auto handle = scheduler.Start(Forever(&alive, &resumes), owner, "owned");
    Frame();
    GameObject::Destroy(owner.Get()); // still there for the rest of this frame
    Frame();
    // The object outlived the frame in which it was destroyed, so this second pass still resumed
    // the loop. The third pass finds the owner gone and destroys the routine without another step.
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(scheduler.IsRunning(handle));
    Frame();
    EXPECT_EQ(resumes, 2);
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(alive, 0);
    // A gone owner starts nothing.
    EXPECT_FALSE(scheduler.Start(Forever(&alive, &resumes), owner));
    EXPECT_EQ(alive, 0);
}
