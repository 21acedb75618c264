#include "frame/tools/ExpandTools.hpp"
#include "frame/tools/MatchCoreExpandTools.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

TEST(ExpandTools, DistinctKeepsFirstOccurrencesInOrder)
{
    EXPECT_EQ(ExpandTools::Distinct(std::vector<int> { 3, 1, 3, 2, 1 }), (std::vector<int> { 3, 1, 2 }));
}

TEST(ExpandTools, MaxReturnsTheFirstOfEqualElementsOrTheDefault)
{
    std::vector<std::pair<int, std::string>> tagged { { 3, "a" }, { 5, "b" }, { 5, "c" } };
    struct ByValue {
        std::pair<int, std::string> item;
        bool operator<(const ByValue& o) const { return item.first < o.item.first; }
    };
    std::vector<ByValue> values;
    for (const auto& t : tagged)
        values.push_back({ t });
    EXPECT_EQ(ExpandTools::Max(values).item.second, "b");
    EXPECT_EQ(ExpandTools::Max(std::vector<int> {}), 0);
    EXPECT_EQ(ExpandTools::Max(std::vector<std::string> {}), "");
}

TEST(MatchCoreExpandTools, ForeachVisitsRowByRowWithTheSecondIndexOuter)
{
    std::vector<std::vector<std::pair<int, int>>> grid(2, std::vector<std::pair<int, int>>(3));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            grid[i][j] = { i, j };
    std::vector<std::pair<int, int>> visited;
    MatchCore::ExpandTools::Foreach(grid, [&](const std::pair<int, int>& e) { visited.push_back(e); });
    EXPECT_EQ(visited,
        (std::vector<std::pair<int, int>> { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 }, { 0, 2 }, { 1, 2 } }));
}

TEST(MatchCoreExpandTools, CountAndSumSkipEmptyElements)
{
    std::vector<std::vector<std::unique_ptr<int>>> grid(2);
    grid[0].push_back(std::make_unique<int>(4));
    grid[0].push_back(nullptr);
    grid[1].push_back(std::make_unique<int>(1));
    grid[1].push_back(std::make_unique<int>(6));
    auto big = [](const std::unique_ptr<int>& p) { return *p > 2; };
    EXPECT_EQ(MatchCore::ExpandTools::Count(grid, big), 2);
    EXPECT_EQ(MatchCore::ExpandTools::Sum(grid, [](const std::unique_ptr<int>& p) { return *p; }), 11);
    int a = 1, b = 5;
    std::vector<int*> array { &a, nullptr, &b };
    EXPECT_EQ(MatchCore::ExpandTools::Count(array, [](int* p) { return *p > 0; }), 2);
    int visited = 0;
    MatchCore::ExpandTools::Foreach(grid, [&](std::unique_ptr<int>&) { ++visited; });
    EXPECT_EQ(visited, 4);
}

namespace {
class ExpandToolsAnimatorTest : public TestSupport::EngineFixture { };
} // namespace

TEST_F(ExpandToolsAnimatorTest, ClipDurationsFollowTheAnimatorSpeed)
{
    auto controller = Engine::AnimatorController::Read(
        nlohmann::json::parse(R"({"defaultState": "idle", "clips": [{"name": "idle", "length": 1},
            {"name": "PopUi_open", "length": 0.5}]})"),
        "test");
    auto* animator
        = Engine::SceneGraph::Instance().CreateGameObject("Window")->AddComponent<Engine::Animator>();
    EXPECT_FLOAT_EQ(ExpandTools::GetDurationByName(animator, "PopUi_open"), 0.f); // no controller yet
    EXPECT_FALSE(ExpandTools::HasAnimation(animator, "PopUi_open"));
    animator->SetController(controller);
    animator->SetSpeed(2.f);
    EXPECT_FLOAT_EQ(ExpandTools::GetDurationByName(animator, "PopUi_open"), 0.25f);
    EXPECT_TRUE(ExpandTools::HasAnimation(animator, "PopUi_open"));
    EXPECT_FALSE(ExpandTools::HasAnimation(animator, "popui_open"));
    EXPECT_FLOAT_EQ(ExpandTools::GetDurationByName(animator, "PopUi_close"), 0.f);
    EXPECT_FLOAT_EQ(ExpandTools::GetDurationByName(nullptr, "idle"), 0.f);
}
