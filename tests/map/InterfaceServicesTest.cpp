/*
 * Drives the window system through HotfixAdapter, the way the game calls it, and checks the
 * outcome on UIManager. Windows form a stack in which a newly opened one hides the one below,
 * while pop-ups are tracked apart from it and announce their showing and hiding on the message
 * bus. Window numbers are cast to int on the way in, and UIManager is started by name, so the
 * services must be registered before the first call. The tests cover refused windows, a tap on a
 * real button, the pop-up events and a repeated start-up.
 */
#include "map/InterfaceServices.hpp"
#include "backend/BackendTypes.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HotfixModule;

namespace {

class InterfaceServicesTest : public TestSupport::EngineFixture {
protected:
    InterfaceServicesTest()
    {
        AtlasManager::Init();
        BackendTypes::Register();
        InterfaceServices::Register();
        // Init is looked up by its text name, so this has to come after
        // InterfaceServices::Register.
        HotfixAdapter::CallHotfixFunc("HotfixModule.UIManager", "Init");
    }
};

TEST_F(InterfaceServicesTest, TheWindowStackGrowsAndAWindowWithoutAClassIsRefused)
{
    TestSupport::LogCapture log;
    HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::MainWindow), {});
    // The repeated MainWindow is logged and not stacked a second time; FunctionWindow has no class
    // behind it and is logged as an error. The stack therefore holds one entry after three calls.
    HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::MainWindow), {});
    HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::FunctionWindow), {});
    EXPECT_EQ(UIManager::WindowStack(), (std::vector<UIWindows> { UIWindows::MainWindow }));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "MainWindow is had open,please check code!" }));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "UIWindow not exist: FunctionWindow" }));

    HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::LevelWindow), {});
    // The lower window is hidden but keeps its place in the stack, below the new one.
    EXPECT_FALSE(UIManager::GetUIWindow(UIWindows::MainWindow)->IsVisible());
    EXPECT_TRUE(UIManager::GetUIWindow(UIWindows::LevelWindow)->IsVisible());
    EXPECT_EQ(
        UIManager::WindowStack(), (std::vector<UIWindows> { UIWindows::MainWindow, UIWindows::LevelWindow }));
}

TEST_F(InterfaceServicesTest, TappingPlayOnTheMainScreenOpensTheLevelPreparePopUp)
{
    HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::MainWindow), {});
    UIWindow* main = UIManager::GetUIWindow(UIWindows::MainWindow);
    ASSERT_NE(main, nullptr);
    // Gives the new window a frame before the position of its button is read.
    StepFrames(1);
    Engine::Transform* play = TransformExt::FindTransform(*main->transform(), "_PlayButton");
    ASSERT_NE(play, nullptr);
    // The interface camera draws the canvases: the button's screen point is where it sees it.
    const Engine::Camera* camera = RenderManager::Instance().UICamera();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector2 at = camera->WorldToScreenPoint(play->position()).XY();
    auto& pointer = Engine::PointerInput::Instance();
    pointer.Inject({ Engine::PointerEvent::Kind::Press, at, Engine::PointerInput::kPrimary });
    pointer.Inject({ Engine::PointerEvent::Kind::Release, at, Engine::PointerInput::kPrimary });
    StepFrames(1);
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::LevelPrepareWindow));
}

TEST_F(InterfaceServicesTest, PopUpsAnnounceThemselvesAndCloseOnTheGameEvent)
{
    std::vector<std::string> events;
    for (const char* name : { Native::GameEvent::EnforceWindowShow, Native::GameEvent::EnforceWindowHide })
        Engine::MessageBus::Instance().AddListener(name, [&events, name](const std::any& payload) {
            events.push_back(std::string(name) + " " + std::any_cast<std::string>(payload));
        });
    HotfixAdapter::ShowEnforceWindow(static_cast<int>(EnforceWindows::EnforceNoMovesWindow), {});
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceNoMovesWindow));
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideAllEnforceWindow);
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceNoMovesWindow));
    // Comparing the whole list checks the order as well as the number: one show followed by one
    // hide, with nothing repeated.
    EXPECT_EQ(events,
        (std::vector<std::string> {
            "EnforceWindowShow EnforceNoMovesWindow", "EnforceWindowHide EnforceNoMovesWindow" }));

    // Clear destroys the pop-ups; the next opening makes a new one.
    HotfixAdapter::ClearUIManager();
    EXPECT_EQ(UIManager::GetEnforceWindow(EnforceWindows::EnforceNoMovesWindow), nullptr);
}

TEST_F(InterfaceServicesTest, ASecondStartUpLeavesNoWindowOfTheFirstOnScreen)
{
    HotfixAdapter::ShowWindow(static_cast<int>(UIWindows::MainWindow), {});
    // Held as an ObjectRef and not as a plain pointer, because the second start-up gives the
    // object up for destruction and the reference can still be asked about it.
    const Engine::ObjectRef first = UIManager::GetUIWindow(UIWindows::MainWindow)->sceneObject();
    HotfixAdapter::CallHotfixFunc("HotfixModule.UIManager", "Init");
    ASSERT_NE(first.Get(), nullptr) << "the pump takes the object away in its next pass";
    // Destruction waits for the next pass, so the old window has to be switched off at once or it
    // would stay on screen until then.
    EXPECT_FALSE(first.Get()->activeSelf());
    EXPECT_TRUE(UIManager::WindowStack().empty());
}

} // namespace
