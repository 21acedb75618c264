#include "board/entity/StepEvent.hpp"

#include <gtest/gtest.h>

#include <string>

using MatchCore::StepEvent;

TEST(StepEventTest, HandlersRunInJoinOrderAndLeaveByToken)
{
    StepEvent event;
    std::string calls;
    event.Add([&] { calls += 'a'; });
    const StepEvent::Token b = event.Add([&] { calls += 'b'; });
    event.Add([&] { calls += 'c'; });
    event.Invoke();
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b));
    EXPECT_FALSE(event.Remove(0));
    event.Invoke();
    EXPECT_EQ(calls, "abcac");
}

TEST(StepEventTest, ChangesDuringACallFollowOneRule)
{
    StepEvent event;
    std::string calls;
    StepEvent::Token c = 0;
    StepEvent::Token a = 0;
    a = event.Add([&] {
        calls += 'a';
        event.Remove(a); // itself: it finishes this call, then never runs again
        event.Remove(c); // a later one: not called in this pass
        event.Add([&] { calls += 'd'; }); // first runs in the next pass
    });
    event.Add([&] { calls += 'b'; });
    c = event.Add([&] { calls += 'c'; });
    event.Invoke();
    EXPECT_EQ(calls, "ab");
    event.Invoke();
    EXPECT_EQ(calls, "abbd");
}

TEST(StepEventTest, ClearDuringACallStopsThePass)
{
    StepEvent event;
    std::string calls;
    event.Add([&] {
        calls += 'a';
        event.Clear();
    });
    event.Add([&] { calls += 'b'; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(event.Count(), 0u);
}
