#include "frame/runtime/MonoSingleton.hpp"

#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FirstManager final : MonoSingleton<FirstManager> {
    void InitByAwake() override { ++inits; }
    void Update() override { ++updates; }
    int inits = 0;
    int updates = 0;
};

struct SecondManager final : MonoSingleton<SecondManager> { };

class MonoSingletonTest : public TestSupport::EngineFixture {
protected:
    static int HostCount()
    {
        const auto roots = Engine::SceneGraph::Instance().Roots();
        return static_cast<int>(std::count_if(roots.begin(), roots.end(),
            [](Engine::GameObject* o) { return o->name() == kMonoSingletonsObjectName; }));
    }
};

} // namespace

TEST_F(MonoSingletonTest, ManagersNoSceneHoldsShareOnePersistentHost)
{
    FirstManager& first = FirstManager::Instance();
    SecondManager& second = SecondManager::Instance();
    EXPECT_EQ(&FirstManager::Instance(), &first);
    EXPECT_EQ(HostCount(), 1);
    EXPECT_EQ(&first.gameObject(), &second.gameObject());
    EXPECT_EQ(first.inits, 1);

    Engine::SceneGraph::Instance().ReloadScene();
    StepFrames(1);
    EXPECT_EQ(&FirstManager::Instance(), &first);
    EXPECT_EQ(HostCount(), 1);
    EXPECT_EQ(first.inits, 1);
}

TEST_F(MonoSingletonTest, AManagerPlacedInASceneRegistersWhenItWakes)
{
    Engine::GameObject* holder = Engine::SceneGraph::Instance().CreateGameObject("StartScene");
    FirstManager* placed = holder->AddComponent<FirstManager>();
    EXPECT_EQ(&FirstManager::Instance(), placed);
    EXPECT_EQ(HostCount(), 0);
    EXPECT_TRUE(holder->isDontDestroyOnLoad());
}

TEST_F(MonoSingletonTest, ASecondInstanceNeverRunsBesideTheFirst)
{
    FirstManager& first = FirstManager::Instance();
    Engine::GameObject* copyHolder = Engine::SceneGraph::Instance().CreateGameObject("ReloadedScene");
    FirstManager* copy = copyHolder->AddComponent<FirstManager>();
    StepFrames(3);
    EXPECT_EQ(&FirstManager::Instance(), &first);
    EXPECT_EQ(copy->inits, 0);
    EXPECT_EQ(copy->updates, 0);
    EXPECT_EQ(first.updates, 3);
    EXPECT_FALSE(copyHolder->isDontDestroyOnLoad());
}
