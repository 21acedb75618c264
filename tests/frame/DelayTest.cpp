#include "frame/runtime/Delay.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {
class DelayTest : public TestSupport::EngineFixture { };
} // namespace

TEST_F(DelayTest, HidesItsObjectAtStartAndShowsItAfterTheDelay)
{
    Engine::GameObject* object = Engine::SceneGraph::Instance().CreateGameObject("Hint");
    object->AddComponent<Delay>()->delayTime = 0.1f;
    EXPECT_TRUE(object->activeSelf());
    StepFrames(1); // starts: hidden
    EXPECT_FALSE(object->activeSelf());
    StepFrames(4);
    EXPECT_FALSE(object->activeSelf());
    StepFrames(1);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(DelayTest, AnObjectDestroyedBeforeTheDelayIsNotTouched)
{
    Engine::GameObject* object = Engine::SceneGraph::Instance().CreateGameObject("Hint");
    object->AddComponent<Delay>()->delayTime = 0.1f;
    StepFrames(1);
    Engine::GameObject::Destroy(object);
    StepFrames(10); // would use the freed component without the cancel (the sanitizer build sees it)
    EXPECT_EQ(Engine::SceneGraph::Instance().ObjectCount(), 0u);
}
