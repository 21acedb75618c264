#include "frame/scene/MacroSceneManager.hpp"

#include "SceneTestSupport.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/scene/GameSceneController.hpp"
#include "frame/scene/MainSceneController.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "frame/startup/StartScene.hpp"
#include "frame/tools/Tools.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A scene that writes its switches to a trace.
class TracedScene final : public BaseSceneController {
public:
    TracedScene(std::vector<std::string>& trace, std::string name, SceneEnum scene)
        : BaseSceneController(name)
        , trace_(trace)
        , scene_(scene)
    {
    }
    SceneEnum GetSceneEnum() const override { return scene_; }
    void Init() override { trace_.push_back(SceneName + ".Init"); }
    void Exit() override { trace_.push_back(SceneName + ".Exit"); }

private:
    std::vector<std::string>& trace_;
    SceneEnum scene_;
};

class MacroSceneManagerTest : public TestSupport::EngineFixture {
protected:
    MacroSceneManagerTest()
    {
        StartScene::RegisterTypes();
        level = std::make_shared<SceneTestSupport::RecordingLevelFlow>(trace);
    }

    void UseLevelFlow() { ServiceSlot<ILevelFlow>::Register(level); }

    std::shared_ptr<BaseSceneController> Traced(
        const std::string& name, SceneEnum scene = SceneEnum::MainScene)
    {
        return std::make_shared<TracedScene>(trace, name, scene);
    }

    std::vector<std::string> trace;
    std::shared_ptr<SceneTestSupport::RecordingLevelFlow> level;
};

TEST_F(MacroSceneManagerTest, ASwitchExitsTheOldSceneBeforeItInitsTheNew)
{
    auto& scenes = MacroSceneManager::Instance();
    scenes.Load(Traced("A"));
    scenes.Load(Traced("B"));
    EXPECT_EQ(trace, (std::vector<std::string> { "A.Init", "A.Exit", "B.Init" }));
    EXPECT_EQ(scenes.CurrentSceneCtrl()->SceneName, "B");
}

TEST_F(MacroSceneManagerTest, TheLevelSceneIsKnownByItsSceneEnum)
{
    auto& registry = Engine::TypeRegistry::Instance();
    EXPECT_EQ(ServiceSlot<ILevelFlow>::Get(), nullptr);
    auto& scenes = MacroSceneManager::Instance();
    // Waking made the start scene current.
    ASSERT_TRUE(scenes.CurrentSceneCtrl());
    EXPECT_EQ(scenes.GetCurSceneEnum(), SceneEnum::StartScene);
    EXPECT_FALSE(scenes.IsInLevelScene());

    scenes.Load(std::dynamic_pointer_cast<BaseSceneController>(registry.Create("TestSceneController")));
    EXPECT_TRUE(scenes.IsInLevelScene());
    scenes.Load(BaseSceneController::CreateByName("MainScene"));
    EXPECT_FALSE(scenes.IsInLevelScene());
}

TEST_F(MacroSceneManagerTest, AnUnknownSceneNameMakesNoController)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(BaseSceneController::CreateByName("NoScene"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "NoSceneController" }));
}

TEST_F(MacroSceneManagerTest, TheLevelSceneRunsTheLevelWhenTheControllerIsReady)
{
    UseLevelFlow();
    int gameSceneLoadFinish = 0;
    Engine::MessageBus::Instance().AddListener(
        Native::GameEvent::GameSceneLoadFinish, [&](const std::any&) { ++gameSceneLoadFinish; });
    auto scene = BaseSceneController::CreateByName("GameScene");
    scene->SetData(7);
    scene->ShowSceneWhenReady();

    MacroSceneManager::Instance().Load(scene);
    EXPECT_EQ(trace, (std::vector<std::string> { "level.Init" }));
    // The controller's completion arrives after Init has returned.
    level->pendingInitFinish();
    EXPECT_EQ(trace, (std::vector<std::string> { "level.Init", "level.InitLevel 7", "level.StartLevel" }));
    EXPECT_EQ(gameSceneLoadFinish, 1);
}

TEST_F(MacroSceneManagerTest, WithoutALevelControllerTheLevelSceneSaysSo)
{
    TestSupport::LogCapture log;
    MacroSceneManager::Instance().Load(BaseSceneController::CreateByName("GameScene"));
    EXPECT_TRUE(MacroSceneManager::Instance().IsInLevelScene());
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "the level controller is not there yet" }));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(MacroSceneManagerTest, LeavingTheLevelStopsWhatTheLevelLeftRunningInOrder)
{
    UseLevelFlow();
    auto& scenes = MacroSceneManager::Instance();
    scenes.Load(BaseSceneController::CreateByName("GameScene"));

    bool delayedRan = false;
    CoroutineManager::DelayToDo(5.f, [&] { delayedRan = true; });
    auto tracked = CoroutineManager::StartCoroutineSafe(Tools::DelayToInvokeDo(5.f, [] {}));
    float value = 0.f;
    Engine::TweenEngine::Instance().Float(0.f, 1.f, 5.f, [&](float v) { value = v; });
    Engine::MessageBus::Instance().AddListener(Native::GameEvent::HideAllEnforceWindow, [&](const std::any&) {
        const bool stopped = !Engine::RoutineScheduler::Instance().IsRunning(tracked)
            && Engine::TweenEngine::Instance().ActiveCount() == 0;
        trace.push_back(stopped ? "popups after routines and tweens" : "popups too early");
    });
    trace.clear();

    scenes.Load(Traced("Main"));
    EXPECT_EQ(trace,
        (std::vector<std::string> { "popups after routines and tweens", "level.ClearLevel", "Main.Init" }));
    EXPECT_TRUE(AudioManager::Instance().BGMCoroutine()) << "the music fades out";
    StepSeconds(6.0);
    EXPECT_FALSE(delayedRan);
    EXPECT_EQ(value, 0.f);
}

TEST_F(MacroSceneManagerTest, ARestartExitsTheCurrentSceneFirst)
{
    UseLevelFlow();
    auto& scenes = MacroSceneManager::Instance();
    scenes.Load(BaseSceneController::CreateByName("GameScene"));
    trace.clear();

    scenes.Restart();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "level.ClearLevel");
    EXPECT_EQ(scenes.GetCurSceneEnum(), SceneEnum::StartScene);
}

TEST_F(MacroSceneManagerTest, TheMainSceneShowsTheMainWindowThroughTheBridge)
{
    auto main = BaseSceneController::CreateByName("MainScene");
    main->ShowSceneWhenReady();
    {
        TestSupport::LogCapture log;
        MacroSceneManager::Instance().Load(main);
        EXPECT_TRUE(log.Has(Engine::LogType::Log, { "the main window is not there yet" }));
    }
    int shown = -1;
    Engine::TypeRegistry::Instance().RegisterStatic(
        "HotfixModule.UIManager", "ShowWindow", [&](Engine::Arguments& a) {
            shown = Engine::Arg<int>(a, 0);
            return std::any();
        });
    main->ShowScene();
    EXPECT_EQ(shown, 2);
}

} // namespace
