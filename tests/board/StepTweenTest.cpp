#include "board/entity/BoardContext.hpp"
#include "board/tween/MoveTween.hpp"
#include "board/tween/PathTween.hpp"
#include "engine/core/FrameHooks.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/tween/TweenData.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace MatchCore;

namespace {

// The level's per-step event runs once per physics step, as the level controller runs it.
class StepTweenTest : public TestSupport::EngineFixture {
protected:
    StepTweenTest()
    {
        Engine::FrameHooks::Instance().Add(
            Engine::FramePhase::FixedUpdate, 0, [] { BoardContext::Instance().onFixedUpdateEvent.Invoke(); });
        piece = Engine::SceneGraph::Instance().CreateGameObject("Piece");
    }

    Engine::Transform& target() { return piece->transform(); }
    float X() { return piece->transform().position().x; }

    Engine::GameObject* piece = nullptr;
};

TEST_F(StepTweenTest, LinearMoveOfATenthEndsInTheFifthStepAndCompletesOnce)
{
    int completed = 0;
    auto move = std::make_shared<MoveTween>(TweenData(
        target(), { 1.f, 0.f, 0.f }, { 2.f, 0.f, 0.f }, 0.1f, Engine::Ease::Linear, [&] { ++completed; }));
    EXPECT_FLOAT_EQ(X(), 1.f); // placed at the start at once
    move->Start();
    EXPECT_FLOAT_EQ(X(), 1.f); // nothing moves before the next step
    for (int step = 1; step <= 4; ++step) {
        StepFrames(1);
        EXPECT_NEAR(X(), 1.f + 0.2f * static_cast<float>(step), 1e-5f) << step;
        EXPECT_EQ(completed, 0);
    }
    StepFrames(1);
    EXPECT_EQ(X(), 2.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move->IsRunning());
    StepFrames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(BoardContext::Instance().onFixedUpdateEvent.Count(), 0u);
}

TEST_F(StepTweenTest, ZeroDurationJumpsInTheFirstStep)
{
    int completed = 0;
    auto move = std::make_shared<MoveTween>(TweenData(
        target(), { 0.f, 0.f, 0.f }, { 3.f, 0.f, 0.f }, 0.f, Engine::Ease::Linear, [&] { ++completed; }));
    move->Start();
    StepFrames(1);
    EXPECT_EQ(X(), 3.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(move->GetNextPosition(0.f), (Engine::Vector3 { 3.f, 0.f, 0.f }));
}

TEST_F(StepTweenTest, AStartedMoveNeedsNoOwner)
{
    int completed = 0;
    std::make_shared<MoveTween>(TweenData(target(), { 0.f, 0.f, 0.f }, { 1.f, 0.f, 0.f }, 0.04f,
                                    Engine::Ease::Linear, [&] { ++completed; }))
        ->Start();
    StepFrames(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(StepTweenTest, ClearingTheLevelStopsAMoveWithoutItsCompletion)
{
    int completed = 0;
    auto move = std::make_shared<MoveTween>(TweenData(
        target(), { 0.f, 0.f, 0.f }, { 1.f, 0.f, 0.f }, 0.1f, Engine::Ease::Linear, [&] { ++completed; }));
    std::weak_ptr<MoveTween> watch = move;
    move->Start();
    move.reset();
    StepFrames(2);
    const float at = X();
    BoardContext::Instance().ClearLevel();
    StepFrames(10);
    EXPECT_EQ(X(), at);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(watch.expired());
}

TEST_F(StepTweenTest, PathSegmentsFollowTheEaseOfTheArrivalTimes)
{
    const std::vector<Engine::Vector3> points { { 0.f, 0.f, 0.f }, { 1.f, 0.f, 0.f }, { 1.f, 1.f, 0.f } };
    auto linear = std::make_shared<PathTween>();
    linear->Init(target(), points, 1.f, Engine::Ease::Linear, {});
    ASSERT_EQ(linear->tweenDatas().size(), 2u);
    EXPECT_FLOAT_EQ(linear->tweenDatas()[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(linear->tweenDatas()[1].duration, 0.5f);

    auto eased = std::make_shared<PathTween>(); // out-cubic: 0.875 at the half
    eased->Init(target(), points, 1.f, Engine::Ease::OutCubic, {});
    EXPECT_FLOAT_EQ(eased->tweenDatas()[0].duration, 0.875f);
    EXPECT_FLOAT_EQ(eased->tweenDatas()[1].duration, 0.125f);
    EXPECT_EQ(eased->tweenDatas()[0].easeType, Engine::Ease::Linear);
}

TEST_F(StepTweenTest, APathPlaysItsSegmentsInTurnAndCompletesOnceAtTheLastPoint)
{
    int completed = 0;
    Engine::Vector3 atCompletion;
    std::weak_ptr<PathTween> watch;
    {
        auto path = std::make_shared<PathTween>();
        watch = path;
        path->Init(target(), { { 0.f, 0.f, 0.f }, { 1.f, 0.f, 0.f }, { 1.f, 2.f, 0.f } }, 0.2f,
            Engine::Ease::Linear, [&] {
                ++completed;
                atCompletion = piece->transform().position();
            });
        path->Start();
    }
    EXPECT_EQ(piece->transform().position(), (Engine::Vector3 { 0.f, 0.f, 0.f }));
    StepFrames(5);
    EXPECT_EQ(piece->transform().position(), (Engine::Vector3 { 1.f, 0.f, 0.f })); // the first way point
    StepFrames(1);
    EXPECT_NEAR(piece->transform().position().y, 0.4f, 1e-5f); // the second segment starts a step later
    StepFrames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(atCompletion, (Engine::Vector3 { 1.f, 2.f, 0.f }));
    StepFrames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(StepTweenTest, APathOverOnePointNeverCompletes)
{
    int completed = 0;
    auto path = std::make_shared<PathTween>();
    path->Init(target(), { { 1.f, 1.f, 0.f } }, 1.f, Engine::Ease::Linear, [&] { ++completed; });
    EXPECT_TRUE(path->tweenDatas().empty());
    path->Start();
    StepSeconds(2.0);
    EXPECT_EQ(completed, 0);
}

TEST_F(StepTweenTest, ClearingTheLevelStopsAPathAndFreesIt)
{
    int completed = 0;
    std::weak_ptr<PathTween> watch;
    {
        auto path = std::make_shared<PathTween>();
        watch = path;
        path->Init(target(), { { 0.f, 0.f, 0.f }, { 1.f, 0.f, 0.f }, { 2.f, 0.f, 0.f } }, 1.f,
            Engine::Ease::Linear, [&] { ++completed; });
        path->Start();
    }
    StepFrames(3);
    BoardContext::Instance().ClearLevel();
    StepSeconds(2.0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(watch.expired());
}

} // namespace
