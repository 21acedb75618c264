#include "engine/invoke/Invoker.hpp"

#include "FacilityTestFixture.hpp"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class InvokerTest : public FacilityTest {
protected:
    Invoker& invoker = Invoker::Instance();
    std::vector<std::string> log;
    void Mark(const std::string& what) { log.push_back(what + std::to_string(FrameCount())); }
};

} // namespace

TEST_F(InvokerTest, DelaysAndRatesLandOnExactFrames)
{
    Frame(); // frame 1, game time 0.02
    invoker.Invoke(0.1f, [&] { Mark("once"); });
    invoker.Invoke(0.f, [&] { Mark("now"); });
    invoker.InvokeRepeating(0.04f, 0.06f, [&] { Mark("rep"); });
    Frames(9);
    EXPECT_EQ(log, (std::vector<std::string> { "now2", "rep3", "once6", "rep6", "rep9" }));
}

TEST_F(InvokerTest, CallsDueInOnePassRunInOrderOfCreation)
{
    invoker.Invoke(0.03f, [&] { Mark("first"); });
    invoker.Invoke(0.01f, [&] { Mark("second"); });
    invoker.Invoke(0.06f, [&] { Mark("later"); });
    Frame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string> { "first1", "second1" }));
}

TEST_F(InvokerTest, GameAndRealClocks)
{
    Time::Instance().SetTimeScale(0.f);
    auto game = invoker.Invoke(0.1f, [&] { Mark("game"); });
    invoker.Invoke(
        0.1f, [&] { Mark("real"); }, InvokeClock::Real);
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string> { "real5" }));
    EXPECT_TRUE(invoker.Cancel(game));
    EXPECT_FALSE(invoker.Cancel(game));
}

TEST_F(InvokerTest, ChangesDuringThePassFollowTheRule)
{
    Invoker::InvokeId self = 0, victim = 0;
    int runs = 0;
    self = invoker.InvokeRepeating(0.f, 0.02f, [&] {
        Mark("self");
        if (++runs == 2)
            invoker.Cancel(self); // finishes this run, never runs again
    });
    invoker.Invoke(0.f, [&] {
        Mark("canceller");
        invoker.Cancel(victim); // due in this same pass, later in the order
        invoker.Invoke(0.f, [&] { Mark("added"); });
    });
    victim = invoker.Invoke(0.f, [&] { Mark("victim"); });
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string> { "self1", "canceller1", "self2", "added2" }));
}

TEST_F(InvokerTest, CancelAllFromACallAndErrorsAreLogged)
{
    invoker.Invoke(0.f, [] { throw std::runtime_error("call failed"); });
    invoker.Invoke(0.f, [&] {
        Mark("a");
        invoker.CancelAll();
    });
    invoker.Invoke(0.f, [&] { Mark("b"); });
    EXPECT_EQ(invoker.InvokeRepeating(0.f, 0.f, [&] { Mark("never"); }), 0u);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string> { "a1" }));
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("rate above 0"), std::string::npos);
    EXPECT_NE(Errors()[1].find("call failed"), std::string::npos);
}
