// Goal icons flying to the HUD: the path lands on its end point at its time, whatever the
// directions, and a flight without a usable time lands at once; the pool grows on demand.
#include "board/data/GameTime.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/goalfly/LevelTargetAnimTool.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "engine/scene/Transform.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace MatchCore;

namespace {

class GoalFlyTest : public TestSupport::EngineFixture {
protected:
    // Steps the level's per-step event until `landed`; the steps taken, or -1 after 2000.
    static int StepsToLand(const bool& landed)
    {
        for (int step = 0; step < 2000; ++step) {
            if (landed)
                return step;
            BoardContext::Instance().onFixedUpdateEvent.Invoke();
        }
        return landed ? 2000 : -1;
    }

    static void SetCurve(TargetCurveData curve)
    {
        GameAnimationData timings = BoardContext::Instance().GameAnimationData();
        timings.targetCurveData = curve;
        BoardContext::Instance().SetGameAnimationData(timings);
    }
};

TEST_F(GoalFlyTest, AnIconLandsExactlyOnItsEndAtItsTimeForEveryDirection)
{
    SetCurve({ -5.f, 5.f, 2.f });
    const Engine::Vector3 start { 1.f, -2.f, 0.f };
    const Engine::Vector3 ends[] = { { 4.f, 3.f, 0.f }, { -3.f, 3.f, 0.f }, { 4.f, -6.f, 0.f },
        { -3.f, -6.f, 0.f }, { 1.f, 5.f, 0.f }, { -2.f, -2.f, 0.f } };
    Engine::GameObject* object = Engine::SceneGraph::Instance().CreateGameObject("icon");
    for (const Engine::Vector3 end : ends) {
        SCOPED_TRACE(testing::Message() << "to " << end.x << "," << end.y);
        LevelTargetAnim icon;
        icon.Init(*object);
        bool landed = false;
        icon.Fly(start, end, [&landed] { landed = true; });
        const float time = icon.flight().t_X;
        ASSERT_GT(time, 0.f);
        const int steps = StepsToLand(landed);
        ASSERT_GT(steps, 0);
        // The step that reaches the time (summed steps may fall a hair short of it).
        EXPECT_NEAR(steps, std::ceil(time / GameTime::fixedDeltaTime()), 1.0);
        const Engine::Vector3 at = object->transform().position();
        EXPECT_NEAR(at.x, end.x, 1e-3f);
        EXPECT_NEAR(at.y, end.y, 1e-3f);
        EXPECT_FALSE(icon.IsActive());
    }
}

TEST_F(GoalFlyTest, AFlightWithoutAUsableTimeLandsOnTheFirstStep)
{
    // No horizontal speed or acceleration: the time comes out infinite, or 0 / 0 for no distance.
    SetCurve({ 0.f, 0.f, 2.f });
    Engine::GameObject* object = Engine::SceneGraph::Instance().CreateGameObject("icon");
    for (const Engine::Vector3 end :
        { Engine::Vector3 { 3.f, 1.f, 0.f }, Engine::Vector3 { 0.f, 1.f, 0.f } }) {
        LevelTargetAnim icon;
        icon.Init(*object);
        bool landed = false;
        icon.Fly({ 0.f, 0.f, 0.f }, end, [&landed] { landed = true; });
        EXPECT_EQ(icon.flight().t_X, 0.f);
        EXPECT_EQ(StepsToLand(landed), 1);
        EXPECT_NEAR(object->transform().position().x, end.x, 1e-5f);
        EXPECT_NEAR(object->transform().position().y, end.y, 1e-5f);
    }
}

TEST_F(GoalFlyTest, TheTwentyFirstIconIsMadeOnDemandAndStaysInThePool)
{
    LevelTargetAnimTool& tool = LevelTargetAnimTool::Instance();
    tool.Init();
    ASSERT_EQ(tool.PoolSize(), 20u);
    for (int i = 0; i < 21; ++i)
        tool.Spwan()->Fly({ 0.f, 0.f, 0.f }, { -5.f, 5.f, 0.f }, {});
    EXPECT_EQ(tool.PoolSize(), 21u);
    EXPECT_TRUE(tool.IsPlaying());
    tool.Clear();
    EXPECT_FALSE(tool.IsPlaying());
    EXPECT_EQ(tool.PoolSize(), 21u);
}

} // namespace
