#include "frame/hotfix/HotfixLaunch.hpp"

#include "engine/reflect/TypeRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneGraph.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/hotfix/HotfixMono.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/hotfix/HotfixTypes.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using HotfixModule::HotfixLaunch;

// Records what the pump asks of it; `onFrame` lets a test act from inside the walk.
class Probe final : public HotfixModule::HotfixMono {
public:
    explicit Probe(std::vector<std::string>& trace, std::string name)
        : trace_(trace)
        , name_(std::move(name))
    {
    }

    void FrameUpdate() override
    {
        ++frames;
        trace_.push_back(name_);
        if (onFrame)
            onFrame();
    }
    void LateFrameUpdate() override { ++lateFrames; }
    void PhysicsStepUpdate() override { ++physicsSteps; }
    void Hide() override
    {
        ++hides;
        HotfixMono::Hide();
    }

    int frames = 0;
    int lateFrames = 0;
    int physicsSteps = 0;
    int hides = 0;
    std::function<void()> onFrame;

private:
    std::vector<std::string>& trace_;
    std::string name_;
};

class HotfixLaunchTest : public TestSupport::EngineFixture {
protected:
    HotfixLaunchTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
    }

    std::shared_ptr<Probe> Make(const std::string& name, bool withObject = true)
    {
        auto probe = std::make_shared<Probe>(trace, name);
        if (withObject)
            probe->SetSceneObject(Engine::SceneGraph::Instance().CreateGameObject(name), false);
        probe->Init();
        return probe;
    }

    std::vector<std::string> trace;
};

TEST_F(HotfixLaunchTest, MarkedObjectsAreDestroyedInPlaceWithoutSkippingTheNext)
{
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    auto d = Make("d");
    Engine::ObjectRef bObject = b->sceneObject();
    b->Destroy();
    c->Destroy();

    HotfixLaunch::FrameUpdate();

    EXPECT_EQ(trace, (std::vector<std::string> { "a", "d" }));
    ASSERT_EQ(HotfixLaunch::HotfixMonoList().size(), 2u);
    EXPECT_EQ(HotfixLaunch::HotfixMonoList()[1].get(), d.get());
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_FALSE(c->IsLoaded());
    EXPECT_TRUE(bObject->isDestroyRequested());
}

TEST_F(HotfixLaunchTest, AnObjectInitialisedTwiceIsPumpedTwiceAndLeavesInOnePass)
{
    auto twice = Make("twice");
    twice->Init();
    auto other = Make("other");

    HotfixLaunch::FrameUpdate();
    EXPECT_EQ(twice->frames, 2);

    twice->Destroy();
    HotfixLaunch::FrameUpdate();
    ASSERT_EQ(HotfixLaunch::HotfixMonoList().size(), 1u);
    EXPECT_EQ(HotfixLaunch::HotfixMonoList()[0].get(), other.get());
    EXPECT_EQ(twice->frames, 2);
    EXPECT_EQ(other->frames, 2);
}

TEST_F(HotfixLaunchTest, HidingFollowsVisibilityWhenMarked)
{
    auto shown = Make("shown");
    auto hidden = Make("hidden");
    hidden->Hide();
    ASSERT_EQ(hidden->hides, 1);

    shown->Destroy();
    hidden->Destroy();
    EXPECT_EQ(shown->hides, 1);
    EXPECT_EQ(hidden->hides, 1);
    HotfixLaunch::FrameUpdate();
    EXPECT_EQ(shown->hides, 1);
    EXPECT_EQ(hidden->hides, 1);
    EXPECT_TRUE(HotfixLaunch::HotfixMonoList().empty());
}

TEST_F(HotfixLaunchTest, ObjectsAddedDuringTheWalkAreUpdatedInTheSamePass)
{
    auto first = Make("first");
    std::shared_ptr<Probe> late;
    first->onFrame = [&] {
        if (!late)
            late = Make("late");
    };

    HotfixLaunch::FrameUpdate();
    EXPECT_EQ(trace, (std::vector<std::string> { "first", "late" }));
}

TEST_F(HotfixLaunchTest, AnObjectAskingForItsOwnDestructionGoesInTheNextPass)
{
    auto self = Make("self");
    self->onFrame = [&] { self->Destroy(); };

    HotfixLaunch::FrameUpdate();
    EXPECT_EQ(HotfixLaunch::HotfixMonoList().size(), 1u);
    EXPECT_TRUE(self->IsLoaded());
    HotfixLaunch::FrameUpdate();
    EXPECT_TRUE(HotfixLaunch::HotfixMonoList().empty());
    EXPECT_EQ(self->frames, 1);
}

TEST_F(HotfixLaunchTest, AFailingObjectIsLoggedAndTheWalkGoesOn)
{
    auto bad = Make("bad");
    auto good = Make("good");
    bad->onFrame = [] { throw std::runtime_error("broken window"); };
    TestSupport::LogCapture log;

    HotfixLaunch::FrameUpdate();
    EXPECT_EQ(good->frames, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "FrameUpdate", "broken window" }));
}

TEST_F(HotfixLaunchTest, RemovingTakesTheFirstRegistrationOnly)
{
    auto twice = Make("twice");
    twice->Init();
    HotfixLaunch::RemoveHotfixMonoInst(*twice);
    EXPECT_EQ(HotfixLaunch::HotfixMonoList().size(), 1u);
}

TEST_F(HotfixLaunchTest, TheLauncherForwardsTheLoopOnlyOnceThePumpIsStarted)
{
    HotfixRuntimeLauncher::Instance();
    auto probe = Make("probe");
    probe->Hide();
    StepFrames(2);
    EXPECT_EQ(probe->frames, 0);

    HotfixTypes::Register();
    TestSupport::LogCapture log;
    HotfixAdapter::StartHotfix();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "HotfixLaunch Start" }));
    StepFrames(3);
    // Hidden objects are pumped too; headless frames are one physics step long.
    EXPECT_EQ(probe->frames, 3);
    EXPECT_EQ(probe->lateFrames, 3);
    EXPECT_EQ(probe->physicsSteps, 3);

    Engine::MainLoop::Instance().Quit();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "hotfix ApplicationQuit" }));
}

TEST_F(HotfixLaunchTest, LoadingKeepsTheTemplateInstanceAndRegisters)
{
    WriteAsset("UIPrefabs/Panel.json", R"({"name": "Panel", "position": [3, 4, 0], "scale": [2, 2, 1]})");
    Engine::GameObject* root = Engine::SceneGraph::Instance().CreateGameObject("UIRoot");
    auto panel = std::make_shared<Probe>(trace, "panel");
    int loaded = 0;

    panel->Load(&root->transform(), "UIPrefabs/Panel", true, false, [&] { ++loaded; });
    ASSERT_TRUE(panel->IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(panel->transform()->parent(), &root->transform());
    EXPECT_EQ(panel->transform()->localPosition().x, 0.f);
    EXPECT_EQ(panel->transform()->localScale().x, 1.f);
    EXPECT_EQ(HotfixLaunch::HotfixMonoList().size(), 1u);

    auto missing = std::make_shared<Probe>(trace, "missing");
    TestSupport::LogCapture quiet;
    missing->LoadFromLocal(nullptr, "UIPrefabs/Nothing", true, [&] { ++loaded; });
    EXPECT_FALSE(missing->IsLoaded());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(HotfixLaunch::HotfixMonoList().size(), 1u);
}

TEST_F(HotfixLaunchTest, VisibilityFollowsTheSceneObject)
{
    auto probe = std::make_shared<Probe>(trace, "probe");
    probe->IsVisible(true);
    EXPECT_FALSE(probe->IsVisible());

    probe->SetSceneObject(Engine::SceneGraph::Instance().CreateGameObject("probe"), false);
    EXPECT_TRUE(probe->IsVisible());
    probe->SetActive(false);
    EXPECT_FALSE(probe->IsVisible());
    EXPECT_FALSE(probe->sceneObject()->activeSelf());
    probe->SetActive(true, std::string("data"));
    EXPECT_TRUE(probe->IsVisible());
}

} // namespace
