/*
 * Builds one service from inside another's constructor and checks that the dependency is destroyed
 * last, with each destructor pushing its name to a shared list.
 */
#include "engine/core/Runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* order = nullptr;

struct First {
    ~First() { order->push_back("First"); }
};
struct Second {
    explicit Second(Engine::Runtime& rt) { rt.Get<First>(); }
    ~Second() { order->push_back("Second"); }
};

} // namespace

TEST(Runtime, ServicesAreMadeOnceAndDestroyedInReverseOrder)
{
    // Declared outside the inner block because the destructors still write to it while the runtime
    // goes away.
    std::vector<std::string> destroyed;
    order = &destroyed;
    {
        Engine::Runtime rt;
        Second& a = rt.Get<Second>();
        EXPECT_EQ(&a, &Engine::Service<Second>());
        EXPECT_TRUE(rt.Has<First>());
    }
    EXPECT_EQ(destroyed, (std::vector<std::string> { "Second", "First" }));
    EXPECT_FALSE(Engine::Runtime::Exists());
}
