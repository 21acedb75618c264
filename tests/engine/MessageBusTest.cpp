#include "engine/bus/MessageBus.hpp"

#include "FacilityTestFixture.hpp"

#include <stdexcept>
#include <string>
#include <vector>

using Engine::MessageBus;

namespace {

struct Score {
    int value = 0;
};

class MessageBusTest : public FacilityTest {
protected:
    MessageBus& bus = MessageBus::Instance();
    std::vector<std::string> calls;
};

} // namespace

TEST_F(MessageBusTest, DeliversPayloadsInOrderOfAdditionAndOnlyToTheirName)
{
    bus.AddListener<Score>("Score", [&](const Score& s) { calls.push_back("a" + std::to_string(s.value)); });
    bus.AddListener("Score", [&](const std::any& p) { calls.push_back(p.has_value() ? "b" : "b-empty"); });
    bus.AddListener("Other", [&](const std::any&) { calls.push_back("other"); });

    bus.Broadcast("Score", Score { 7 });
    bus.Broadcast("Nobody");
    EXPECT_EQ(calls, (std::vector<std::string> { "a7", "b" }));
}

TEST_F(MessageBusTest, RemovedListenerIsNotCalledAndUnknownIdsAreRefused)
{
    auto id = bus.AddListener("Tick", [&](const std::any&) { calls.push_back("x"); });
    EXPECT_TRUE(bus.RemoveListener("Tick", id));
    EXPECT_FALSE(bus.RemoveListener("Tick", id));
    EXPECT_FALSE(bus.RemoveListener("Elsewhere", id));
    bus.Broadcast("Tick");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessageBusTest, ChangesDuringASendFollowTheRule)
{
    MessageBus::ListenerId second = 0;
    bus.AddListener("Go", [&](const std::any&) {
        calls.push_back("first");
        // Removed later in the same send: not called. Added: only by the next send.
        bus.RemoveListener("Go", second);
        bus.AddListener("Go", [&](const std::any&) { calls.push_back("added"); });
    });
    second = bus.AddListener("Go", [&](const std::any&) { calls.push_back("second"); });
    bus.AddListener("Go", [&](const std::any&) { calls.push_back("third"); });

    bus.Broadcast("Go");
    EXPECT_EQ(calls, (std::vector<std::string> { "first", "third" }));

    calls.clear();
    bus.Broadcast("Go");
    EXPECT_EQ(calls, (std::vector<std::string> { "first", "third", "added" }));
}

TEST_F(MessageBusTest, ListenerRemovingItselfAndNestedSendsStayConsistent)
{
    MessageBus::ListenerId self = 0;
    int depth = 0;
    self = bus.AddListener("Once", [&](const std::any&) {
        bus.RemoveListener("Once", self);
        calls.push_back("once");
        if (depth++ == 0)
            bus.Broadcast("Once"); // the nested send no longer sees it
    });
    bus.AddListener("Once", [&](const std::any&) { calls.push_back("stay"); });

    bus.Broadcast("Once");
    EXPECT_EQ(calls, (std::vector<std::string> { "once", "stay", "stay" }));
}

TEST_F(MessageBusTest, WrongPayloadTypeIsLoggedAndOnlyThatListenerSkipped)
{
    bus.AddListener<Score>("Score", [&](const Score&) { calls.push_back("typed"); });
    bus.AddListener("Score", [&](const std::any&) { calls.push_back("plain"); });

    bus.Broadcast("Score", std::string("nine"));
    bus.Broadcast("Score");
    EXPECT_EQ(calls, (std::vector<std::string> { "plain", "plain" }));
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("\"Score\""), std::string::npos);
    EXPECT_NE(Errors()[0].find("std::__cxx11::basic_string"), std::string::npos);
    EXPECT_NE(Errors()[0].find("(anonymous namespace)::Score"), std::string::npos);
    EXPECT_NE(Errors()[1].find("no payload"), std::string::npos);
}

TEST_F(MessageBusTest, HandlerExceptionIsLoggedAndOthersStillRun)
{
    bus.AddListener("Boom", [&](const std::any&) { throw std::runtime_error("bad handler"); });
    bus.AddListener("Boom", [&](const std::any&) { calls.push_back("after"); });

    bus.Broadcast("Boom");
    EXPECT_EQ(calls, (std::vector<std::string> { "after" }));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("\"Boom\""), std::string::npos);
    EXPECT_NE(Errors()[0].find("bad handler"), std::string::npos);
}
