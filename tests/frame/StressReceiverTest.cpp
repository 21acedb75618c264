#include "frame/render/StressReceiver.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

class StressReceiverTest : public TestSupport::EngineFixture {
protected:
    StressReceiverTest()
    {
        camera = Engine::SceneGraph::Instance().CreateGameObject("Camera");
        camera->transform().SetLocalPosition(rest);
        receiver = camera->AddComponent<StressReceiver>();
        // Full strength for the first half of the duration, none after it.
        receiver->FadeCurve = Engine::AnimationCurve({ { 0.f, 1.f, 0.f, 0.f }, { 0.5f, 1.f, 0.f, 0.f },
            { 0.5001f, 0.f, 0.f, 0.f }, { 1.f, 0.f, 0.f, 0.f } });
    }

    Engine::GameObject* camera = nullptr;
    StressReceiver* receiver = nullptr;
    const Vector3 rest { 1.f, 2.f, -10.f };
};

TEST_F(StressReceiverTest, ShakesThenReturnsToRestKeepingOtherMovement)
{
    receiver->InduceStress(3.f, 2.f, 1.f);
    EXPECT_EQ(receiver->_trauma, 1.f) << "clamped";
    EXPECT_EQ(receiver->TraumaExponent, 2.f);
    StepFrames(5);
    Vector3 offset = camera->transform().localPosition() - rest;
    EXPECT_GT(offset.Magnitude(), 0.f);
    EXPECT_LE(std::fabs(offset.x), 0.75f);
    EXPECT_LE(std::fabs(camera->transform().localRotation()), 5.f);

    camera->transform().SetLocalPosition(camera->transform().localPosition() + Vector3 { 0.f, 3.f, 0.f });
    StepSeconds(1.f);
    EXPECT_EQ(camera->transform().localPosition(), (rest + Vector3 { 0.f, 3.f, 0.f }));
    EXPECT_EQ(camera->transform().localRotation(), 0.f);
    EXPECT_EQ(receiver->_lastPosition, Vector3 {});
}

TEST_F(StressReceiverTest, ZeroDurationDoesNothingAndANewStressRestarts)
{
    receiver->InduceStress(1.f, 1.f, 0.f);
    StepFrames(5);
    EXPECT_EQ(camera->transform().localPosition(), rest);

    receiver->InduceStress(1.f, 1.f, 1.f);
    StepSeconds(0.4f);
    receiver->InduceStress(0.5f, 1.f, 2.f);
    EXPECT_EQ(receiver->_timer, 0.f);
    EXPECT_EQ(receiver->_trauma, 0.5f);
}

} // namespace
