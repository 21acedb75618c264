#include "frame/tools/Tools.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <string>
#include <vector>

TEST(Tools, StringsAndLists)
{
    EXPECT_EQ(Tools::StringFormat({ "icon", "_", "2" }), "icon_2");
    EXPECT_TRUE(Tools::IsNullOrEmpty(""));
    EXPECT_FALSE(Tools::IsNullOrEmpty("a"));

    std::vector<int> empty;
    std::vector<int> some { 1, 2 };
    EXPECT_TRUE(Tools::IsNullOrBlank<int>(nullptr));
    EXPECT_TRUE(Tools::IsNullOrBlank(&empty));
    EXPECT_TRUE(Tools::IsNotNullOrBlank(&some));

    std::vector<int> target { 0 };
    Tools::CloneList(&target, &some);
    EXPECT_EQ(target, (std::vector<int> { 0, 1, 2 }));
    Tools::CloneList<int>(nullptr, &some); // a missing target: nothing happens
    Tools::CloneList<int>(&target, nullptr);
    EXPECT_EQ(target.size(), 3u);
    EXPECT_EQ(Tools::CloneList(some), some);
}

TEST(Tools, ParsingStopsOrFallsBackWhereTheTextIsNotANumber)
{
    EXPECT_EQ(Tools::ToFloatList({ "1", "x", "2" }), std::vector<float> { 1.f });
    EXPECT_EQ(Tools::ToFloatList({ "1.5", " -2 " }), (std::vector<float> { 1.5f, -2.f }));
    EXPECT_EQ(Tools::StringToVec2("1.5,-2"), Engine::Vector2(1.5f, -2.f));
    EXPECT_EQ(Tools::StringToVec2("5"), Engine::Vector2(0.f, 0.f));
    EXPECT_EQ(Tools::StringToVec2("1,2,3"), Engine::Vector2(1.f, 2.f));

    TestSupport::LogCapture log;
    EXPECT_EQ(Tools::StringToVec2("1,a"), Engine::Vector2(0.f, 0.f));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "StringToVec2: not a vector: \"1,a\"");
}

TEST(Tools, RandomSortAlwaysPutsTheFirstElementLastAndDrawsFromTheGivenSource)
{
    std::mt19937 source(11);
    const auto range
        = [&source](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(source); };
    for (int run = 0; run < 20; ++run) {
        auto sorted = Tools::RandomSort(std::vector<char> { 'A', 'B', 'C' }, range);
        ASSERT_EQ(sorted.size(), 3u);
        EXPECT_EQ(sorted.back(), 'A');
        EXPECT_EQ(Tools::RandomSort(std::vector<char> { 'A', 'B' }, range), (std::vector<char> { 'B', 'A' }));
    }
    EXPECT_EQ(Tools::RandomSort(std::vector<char> { 'A' }, range), std::vector<char> { 'A' });
    EXPECT_TRUE(Tools::RandomSort(std::vector<char> {}, range).empty());
    // The positions are the source's: one draw for each element after the first.
    std::vector<std::pair<int, int>> draws;
    const auto front = [&draws](int min, int max) {
        draws.push_back({ min, max });
        return min;
    };
    EXPECT_EQ(Tools::RandomSort(std::vector<char> { 'A', 'B', 'C', 'D' }, front),
        (std::vector<char> { 'D', 'C', 'B', 'A' }));
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>> { { 0, 1 }, { 0, 2 }, { 0, 3 } }));
}

TEST(Tools, Kinematics)
{
    EXPECT_FLOAT_EQ(Tools::GetS(2.f, 2.f, 1.f), 6.f);
    struct Case {
        float a, b, c, t;
    };
    const Case times[] = {
        { 0.5f, 0.f, -8.f, 4.f }, // positive root
        { 0.f, 2.f, -8.f, 4.f }, // no acceleration: -c / b
        { 1.f, 2.f, 1.f, 0.f }, // double root at -1: never below 0
        { -1.f, 0.f, 4.f, 2.f }, // t1 = -2: the other root
        { 1.f, 1.f, 1.f, 1.f }, // no real root: |c / b|
    };
    for (const Case& c : times)
        EXPECT_FLOAT_EQ(Tools::GetTime(c.a, c.b, c.c), c.t) << c.a << " " << c.b << " " << c.c;

    EXPECT_FLOAT_EQ(Tools::GetInitialVelocity(0.f, 5.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Tools::GetInitialVelocity(2.f, 4.f, 5.f), 3.f); // 3² + 2·2·4 = 5²
    EXPECT_FLOAT_EQ(Tools::GetAcc(3.f, 4.f, 5.f), 2.f);
    EXPECT_FLOAT_EQ(Tools::GetAcc(3.f, 4.f, 3.f), 0.f);

    Engine::Runtime rt;
    TestSupport::LogCapture log;
    EXPECT_FLOAT_EQ(Tools::GetAcc(3.f, 0.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(Tools::GetAcc(3.f, 4.f, -3.f), 0.f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "加速度有无限解" }));
}

TEST(Tools, BezierPointClampsT)
{
    const Engine::Vector3 p0(0, 0), p1(1, 2), p2(2, 0);
    EXPECT_EQ(Tools::CalculateBezierPoint(p0, p1, p2, 0.5f), Engine::Vector3(1, 1));
    EXPECT_EQ(Tools::CalculateBezierPoint(p0, p1, p2, 3.f), p2);
    EXPECT_EQ(Tools::CalculateBezierPoint(p0, p1, p2, -1.f), p0);
}

namespace {
class ToolsFrameTest : public TestSupport::EngineFixture { };
} // namespace

TEST_F(ToolsFrameTest, IntegerVectorsParseLikeFloatOnes)
{
    EXPECT_EQ(Tools::StringToVecInt2("3,-4"), (Engine::Vector2Int { 3, -4 }));
    EXPECT_EQ(Tools::StringToVecInt2("7"), Engine::Vector2Int());
    EXPECT_EQ(Tools::ToVector2IntList({ "1,2", "3" }, ','),
        (std::vector<Engine::Vector2Int> { Engine::Vector2Int { 1, 2 } }));
    TestSupport::LogCapture log;
    EXPECT_EQ(Tools::StringToVecInt2("1.5,2"), Engine::Vector2Int());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ToolsFrameTest, EngineRandomChoices)
{
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(Tools::JudgeProbability(0));
        EXPECT_TRUE(Tools::JudgeProbability(100));
    }
    std::vector<int> list { 1, 2, 3, 4, 5, 6 };
    Tools::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> { 1, 2, 3, 4, 5, 6 }));
    std::vector<int> empty;
    Tools::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(ToolsFrameTest, DelayToInvokeDoWaitsScaledSeconds)
{
    int calls = 0;
    Engine::Time::Instance().SetTimeScale(2.f);
    (void)Engine::RoutineScheduler::Instance().Start(Tools::DelayToInvokeDo(0.2f, [&] { ++calls; }));
    StepFrames(4);
    EXPECT_EQ(calls, 0);
    StepFrames(1);
    EXPECT_EQ(calls, 1);
    StepFrames(5);
    EXPECT_EQ(calls, 1);
    (void)Engine::RoutineScheduler::Instance().Start(
        Tools::DelayToInvokeDo(0.f, nullptr)); // no action: no harm
    StepFrames(1);
}

TEST_F(ToolsFrameTest, DelayIgnoreTimeToDoRunsEveryFrameForRealSeconds)
{
    int calls = 0;
    Engine::Time::Instance().SetTimeScale(0.f);
    auto handle
        = Engine::RoutineScheduler::Instance().Start(Tools::DelayIgnoreTimeToDo(1.f, [&] { ++calls; }));
    EXPECT_EQ(calls, 1); // the first frame included
    StepFrames(3, 0.25f);
    EXPECT_EQ(calls, 4);
    StepFrames(1, 0.25f); // 1 s of real time: the last call
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(Engine::RoutineScheduler::Instance().IsRunning(handle));
}

TEST_F(ToolsFrameTest, AddRendererLandsTheLowestOrderOnTheBaseAndKeepsOffsets)
{
    Engine::GameObject* effect = Engine::SceneGraph::Instance().CreateGameObject("Effect");
    std::vector<Engine::Renderer*> renderers;
    for (int order : { 5, 3, 9 }) {
        auto* renderer = Engine::SceneGraph::Instance()
                             .CreateGameObject("Part", effect)
                             ->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSortingOrder(order);
        renderers.push_back(renderer);
    }
    renderers.push_back(nullptr);
    Tools::AddRenderer(renderers, 600);
    EXPECT_EQ(renderers[0]->sortingOrder(), 602);
    EXPECT_EQ(renderers[1]->sortingOrder(), 600);
    EXPECT_EQ(renderers[2]->sortingOrder(), 606);
}

TEST_F(ToolsFrameTest, ScreenRateOfThePortraitScreen)
{
    EXPECT_FLOAT_EQ(Tools::CurScreenWidthHeightRate(), 1080.f / 1920.f);
}

TEST_F(ToolsFrameTest, IsTapScreenWhenTheFirstTouchHasJustEnded)
{
    TestSupport::LogCapture log;
    auto& input = Engine::PointerInput::Instance();
    EXPECT_FALSE(Tools::IsTapScreen());
    input.Inject({ Engine::PointerEvent::Kind::Press, { 10.f, 10.f }, 0 });
    EXPECT_FALSE(Tools::IsTapScreen());
    StepFrames(1);
    input.Inject({ Engine::PointerEvent::Kind::Release, { 10.f, 10.f }, 0 });
    EXPECT_TRUE(Tools::IsTapScreen());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "touch count:1 touch phase:Ended");
    StepFrames(1);
    EXPECT_FALSE(Tools::IsTapScreen());
}

TEST_F(ToolsFrameTest, FindComponentAndWorldPositionSetters)
{
    struct Marker final : Engine::Component { };
    auto& scene = Engine::SceneGraph::Instance();
    Engine::GameObject* root = scene.CreateGameObject("Root");
    Engine::GameObject* icon = scene.CreateGameObject("Panel:ICON", root);
    Marker* marker = icon->AddComponent<Marker>();
    EXPECT_EQ(Tools::FindComponent<Marker>(root->transform(), "icon"), marker);
    EXPECT_EQ(Tools::FindComponent<Marker>(root->transform(), "Root"), nullptr);
    EXPECT_EQ(Tools::FindComponent<Marker>(root->transform(), "none"), nullptr);

    root->transform().SetPosition({ 1.f, 2.f, 3.f });
    icon->transform().SetLocalPosition({ 1.f, 1.f, 1.f });
    Tools::SetPosZ(icon->transform(), -5.f);
    EXPECT_EQ(icon->transform().position(), Engine::Vector3(2.f, 3.f, -5.f));
    Tools::SetPosXY(icon->transform(), { 7.f, 8.f });
    EXPECT_EQ(icon->transform().position(), Engine::Vector3(7.f, 8.f, -5.f));
}
