#include "frame/runtime/Timer.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Frames of 0.25 s (exact in binary, so the strict end test is exact too).
class TimerTest : public TestSupport::EngineFixture {
protected:
    void Frames(int count) { StepFrames(count, 0.25f); }

    struct Counts {
        int updates = 0;
        int ends = 0;
    };
    std::shared_ptr<Timer> Make(float duration, bool loop, Counts& counts)
    {
        auto timer = std::make_shared<Timer>(duration, loop);
        timer->OnUpdate = [&counts] { ++counts.updates; };
        timer->OnEnd = [&counts] { ++counts.ends; };
        return timer;
    }
};

} // namespace

TEST_F(TimerTest, FirstTicksInTheNextFrameAndEndsOnceItsTimeIsPassed)
{
    Counts c;
    auto timer = Make(1.f, false, c);
    timer->Start();
    Frames(1); // registration pass: no tick
    EXPECT_EQ(c.updates, 0);
    Frames(4); // 0.25 .. 1.0: not past the end yet
    EXPECT_EQ(c.updates, 4);
    EXPECT_EQ(c.ends, 0);
    Frames(1); // 1.25 > 1.0: ends, no OnUpdate in that frame
    EXPECT_EQ(c.updates, 4);
    EXPECT_EQ(c.ends, 1);
    EXPECT_FALSE(timer->IsStart());
    Frames(3);
    EXPECT_EQ(c.updates, 4);
    EXPECT_EQ(c.ends, 1);
}

TEST_F(TimerTest, EndFromItsOwnUpdateLeavesTheOtherTimersOfThePassTicking)
{
    Counts a, b;
    auto first = Make(10.f, false, a);
    auto second = Make(10.f, false, b);
    first->OnUpdate = [&] {
        ++a.updates;
        first->End(true);
    };
    first->Start();
    second->Start();
    Frames(2);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(a.ends, 1);
    EXPECT_EQ(b.updates, 1);
    Frames(2);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 3);
}

TEST_F(TimerTest, ALoopingTimerEndsAtEveryLoopAndKeepsRunning)
{
    Counts c;
    auto timer = Make(0.5f, true, c);
    timer->Start();
    Frames(1 + 3 * 3); // each loop: two updates, then the loop frame
    EXPECT_EQ(c.ends, 3);
    EXPECT_EQ(c.updates, 6);
    EXPECT_TRUE(timer->IsStart());
}

TEST_F(TimerTest, APausedTimerUpdatesButNeverEndsAndResumesWithItsUnpausedTime)
{
    Counts c;
    auto timer = Make(1.f, false, c);
    timer->Start();
    Frames(2); // one unpaused tick
    timer->Pause();
    Frames(20);
    EXPECT_EQ(c.updates, 21);
    EXPECT_EQ(c.ends, 0);
    timer->Resume();
    Frames(3); // unpaused ticks 2..4: 1.0 s of run time is not past the end
    EXPECT_EQ(c.ends, 0);
    Frames(1);
    EXPECT_EQ(c.ends, 1);
}

TEST_F(TimerTest, CancelStaysRegisteredWhileEndWithoutActionUnregisters)
{
    Counts cancelled, ended;
    auto a = Make(10.f, false, cancelled);
    auto b = Make(10.f, false, ended);
    int cancels = 0;
    a->OnCancel = [&] { ++cancels; };
    a->Start();
    b->Start();
    Frames(2);
    a->Cancel();
    b->End(false);
    Frames(2);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(cancelled.ends + ended.ends, 0);
    EXPECT_EQ(cancelled.updates, 1);
    EXPECT_EQ(ended.updates, 1);

    // Restarted: the cancelled one is still registered and ticks at once; the ended one joins
    // the list after the next pass.
    a->Start();
    b->Start();
    Frames(1);
    EXPECT_EQ(cancelled.updates, 2);
    EXPECT_EQ(ended.updates, 1);
    Frames(1);
    EXPECT_EQ(ended.updates, 2);
}

TEST_F(TimerTest, ATimerRestartedFromItsOwnEndStaysRegisteredAndFiresAgain)
{
    Counts c;
    auto timer = Make(0.5f, false, c);
    timer->OnEnd = [&] {
        if (++c.ends < 3)
            timer->Start();
    };
    timer->Start();
    Frames(1 + 3 * 3);
    EXPECT_EQ(c.ends, 3);
    EXPECT_EQ(c.updates, 6);
    EXPECT_FALSE(timer->IsStart());
}

TEST_F(TimerTest, StartedTwiceInOneFrameItTicksOncePerFrame)
{
    Counts c;
    auto timer = Make(10.f, false, c);
    timer->Start();
    timer->Start();
    Frames(4);
    EXPECT_EQ(c.updates, 3);
}

TEST_F(TimerTest, EndedAndStartedAgainBeforeThePassTheLaterRequestStands)
{
    Counts c;
    auto timer = Make(10.f, false, c);
    timer->Start();
    Frames(2);
    timer->End(false);
    timer->Start();
    Frames(2);
    EXPECT_EQ(c.updates, 3);
}

TEST_F(TimerTest, ATimerItsOwnerLetGoStopsTicking)
{
    Counts c;
    auto timer = Make(10.f, false, c);
    timer->Start();
    Frames(2);
    timer.reset();
    Frames(2);
    EXPECT_EQ(c.updates, 1);
}
