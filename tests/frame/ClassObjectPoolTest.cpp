#include "frame/runtime/ClassObjectPool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* calls = nullptr;

struct Item final : IRecyclableObject {
    ~Item() override { calls->push_back("destroy"); }
    void Reset() override { calls->push_back("Reset"); }
    void Cleanup() override { calls->push_back("Cleanup"); }
    bool IsUsed() override { return false; }
    void Spawn() override { }
    void Respawn() override { }
};

using Pool = ClassObjectPool<Item>;

class ClassObjectPoolTest : public ::testing::Test {
protected:
    ClassObjectPoolTest() { calls = &log; }
    std::vector<std::string> log;
    Engine::Runtime rt; // destroyed first: idle items log into `log`
};

} // namespace

TEST_F(ClassObjectPoolTest, ReusesIdleObjectsAndResetsEveryHandOut)
{
    EXPECT_EQ(Pool::maxCount(), 50);
    auto first = Pool::GetObj();
    Item* address = first.get();
    Pool::Recycle(std::move(first));
    EXPECT_EQ(Pool::GetSize(), 1);

    auto again = Pool::GetObj();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(Pool::GetSize(), 0);
    EXPECT_EQ(Pool::GetTotalCreated(), 1);
    EXPECT_EQ(log, (std::vector<std::string> { "Reset", "Cleanup", "Reset" }));
}

TEST_F(ClassObjectPoolTest, AFullPoolDropsTheObjectAfterItsCleanup)
{
    Pool::maxCount(2);
    auto a = Pool::GetObj();
    auto b = Pool::GetObj();
    auto c = Pool::GetObj();
    Pool::Recycle(std::move(a));
    Pool::Recycle(std::move(b));
    log.clear();

    Pool::Recycle(std::move(c));
    EXPECT_EQ(log, (std::vector<std::string> { "Cleanup", "destroy" }));
    EXPECT_EQ(Pool::GetSize(), 2);
    EXPECT_EQ(Pool::GetTotalCreated(), 3);

    Pool::Cleanup();
    EXPECT_EQ(Pool::GetSize(), 0);
    EXPECT_EQ(Pool::GetTotalCreated(), 0);
}
