/*
 * Drives the interface manager over small windows of the tests' own: the stack of full windows,
 * pop-ups, toasts, the input shield, and templates that fail to load. The base fixture registers
 * window classes and writes a template for most of them, so a test can take a template away or add
 * one to steer what loading finds. Two derived fixtures add the shipped English texts and a
 * clickable button. Hide times are 0 unless a test sets them, so most changes of window finish
 * within the call, and the others are followed by stepping game time.
 */
#include "ui/UIManager.hpp"
#include "backend/ActivityManager.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "ui/EnforceCompletedWindow.hpp"
#include "ui/EnforceToastWindow.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/GameLoadingWindow.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIHelper.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <string>
#include <vector>

using namespace HotfixModule;

namespace {

// A window whose hide takes `hideSeconds` of game time.
class TestWindow : public UIWindow {
public:
    // Shared by all windows of this class and kept from one test to the next, so the fixture sets
    // it back to 0.
    static inline float hideSeconds = 0.f;
    float GetHideAniTime() override { return hideSeconds; }
};

// Adds nothing to EnforceWindow; it gives the registry a class to build for the tip window.
class TestPopUp : public EnforceWindow { };

// Gives the least a window here needs: a canvas with a raycaster for the shield tests and a
// "ToastText" for the toasts. The name goes into the JSON unescaped, so it must not contain quotes
// or backslashes.
std::string WindowTemplate(const std::string& name)
{
    return R"({"name": ")" + name + R"(", "children": [{"name": "MiddleCanvas", "layer": "UI", "components": [
        {"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "ToastText", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";
}

// The interface manager over windows of its own, in a folder of templates of the test's.
class UIManagerTest : public TestSupport::EngineFixture {
protected:
    UIManagerTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        auto& registry = Engine::TypeRegistry::Instance();
        // "DecorateWindow" gets a class here but no template below, which is what the test of a
        // failing template relies on.
        for (const char* name : { "MainWindow", "LevelWindow", "DecorateWindow" })
            registry.RegisterType<TestWindow>(std::string(UIConfig::ClassPrefix) + name);
        registry.RegisterType<GameLoadingWindow>("HotfixModule.GameLoadingWindow");
        registry.RegisterType<EnforceToastWindow>("HotfixModule.EnforceToastWindow");
        registry.RegisterType<TestPopUp>("HotfixModule.EnforceTipWindow");
        for (const char* name :
            { "MainWindow", "LevelWindow", "GameLoadingWindow", "EnforceToastWindow", "EnforceTipWindow" })
            WriteAsset(std::string("UIPrefabs/") + name + ".json", WindowTemplate(name));
        // The manager starts once the classes and templates are in place.
        UIManager::Init();
        HotfixLaunch::Start();
        HotfixRuntimeLauncher::Instance();
        TestWindow::hideSeconds = 0.f;
    }

    // A window that was never made, or has been cleared away, counts as not visible.
    static bool Visible(UIWindows key)
    {
        UIWindow* window = UIManager::GetUIWindow(key);
        return window && window->IsVisible();
    }

    // A missing window, object or raycaster also reads as off. A check for false therefore needs a
    // check for true on the same window beside it, as the shield test has.
    static bool RaycastsOn(UIWindow* window)
    {
        auto* raycaster = window && window->sceneObject()
            ? window->sceneObject()->GetComponentInChildren<Engine::UI::GraphicRaycaster>(true)
            : nullptr;
        return raycaster && raycaster->enabled();
    }

    // Names a scene that does not exist, so the loading window can be shown without the game
    // moving on to another scene.
    static LoadingArg NowhereArg()
    {
        return LoadingArg { true, ChangeSceneType::Any2Game, {}, "NoSuchScene" };
    }
};

// Toasts through the bridge, in the shipped English texts.
class ToastTextTest : public UIManagerTest {
protected:
    ToastTextTest()
    {
        // The bridge's toast entry alone: the window types are the fixture's.
        Engine::TypeRegistry::Instance().RegisterStatic(
            "HotfixModule.UIManager", "ShowToast", [](Engine::Arguments& p) {
                // A call without arguments passes an empty value on. The entry itself has nothing
                // to give back, so it returns an empty one.
                UIManager::ShowToast(p.empty() ? std::any() : p[0]);
                return std::any();
            });
        // The fixture's temporary asset folder has no language table, so the shipped one is copied
        // in to get the real wording.
        std::ifstream file(Engine::ShippedAssetsDir() / "Localization" / "English.json");
        std::stringstream english;
        english << file.rdbuf();
        WriteAsset("Localization/English.json", english.str());
    }

    // The newest toast is at the back of the queue. With no toast the placeholder makes a
    // comparison fail with a readable text instead of reading from an empty queue.
    static std::string LastToast()
    {
        const auto& queue = UIManager::ToastQueue();
        if (queue.empty())
            return "<none>";
        Engine::Transform* text = TransformExt::FindTransform(*queue.back()->transform(), "ToastText");
        return text->gameObject().GetComponent<Engine::UI::Text>()->text();
    }
};

// A button on a window of the manager's, with its click sound loaded.
class UIButtonTest : public UIManagerTest {
protected:
    UIButtonTest()
    {
        UIButton::RegisterTemplateType(Engine::ComponentFactory::Instance());
        // The base constructor has already written a plain template for this window. This one
        // replaces it before any window has been loaded.
        WriteAsset(
            "UIPrefabs/MainWindow.json", R"({"name": "MainWindow", "children": [{"name": "MiddleCanvas",
            "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Canvas"},
            {"type": "GraphicRaycaster"}], "children": [{"name": "_Button", "layer": "UI", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "UIButton"}]}]}]})");
        // The clip is handed over directly. Its name is what the audio backend records when a
        // click plays.
        AudioManager::Instance().LoadFinish(std::make_shared<Engine::AudioClip>("Click_Button", 0.1f));
    }
};

TEST_F(UIManagerTest, GoingBackToAWindowOnTheStackPopsDownToIt)
{
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIManager::ShowWindow(UIWindows::GameLoadingWindow, NowhereArg());
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    // The stack is main, loading, level at this point. The loading window is already on it, so the
    // level window is popped and no second entry is added.
    UIManager::ShowWindow(UIWindows::GameLoadingWindow, NowhereArg());
    EXPECT_EQ(
        UIManager::WindowStack(), (std::vector { UIWindows::MainWindow, UIWindows::GameLoadingWindow }));
    // Everything above the main window goes in one step, not just the top entry.
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    EXPECT_EQ(UIManager::WindowStack(), (std::vector { UIWindows::MainWindow }));
    EXPECT_TRUE(Visible(UIWindows::MainWindow));
    EXPECT_FALSE(Visible(UIWindows::LevelWindow));
    EXPECT_FALSE(Visible(UIWindows::GameLoadingWindow));

    TestSupport::LogCapture log;
    // Showing the window that is already current only logs a message and leaves the stack alone.
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    EXPECT_TRUE(log.Has(Engine::LogType::Log, { "MainWindow is had open,please check code!" }));
    EXPECT_EQ(UIManager::WindowStack(), (std::vector { UIWindows::MainWindow }));
}

TEST_F(UIManagerTest, ATemplateThatFailsLeavesTheWindowBelowShownAndCanBeAskedForAgain)
{
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    {
        TestSupport::LogCapture log;
        // The class is known but the template is missing. The failed window must not stay on the
        // stack, nor may the main window have been hidden for it.
        UIManager::ShowWindow(UIWindows::DecorateWindow, {});
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "DecorateWindow is not load" }));
    }
    EXPECT_EQ(UIManager::WindowStack(), (std::vector { UIWindows::MainWindow }));
    EXPECT_TRUE(Visible(UIWindows::MainWindow));

    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSettingWindow, {}); // no class: only logged
    // Shows that the two failures have not left the manager stuck for other windows.
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceTipWindow, {});
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceTipWindow));
    // With the template now in place the same request succeeds, so the earlier failure must not
    // have been remembered.
    WriteAsset("UIPrefabs/DecorateWindow.json", WindowTemplate("DecorateWindow"));
    UIManager::ShowWindow(UIWindows::DecorateWindow, {});
    EXPECT_TRUE(Visible(UIWindows::DecorateWindow));
    EXPECT_FALSE(Visible(UIWindows::MainWindow));
}

TEST_F(UIManagerTest, APopUpWhoseTemplateFailedOpensOnceItsTemplateIsThere)
{
    // Removes the template the fixture wrote, so the class is registered but has nothing to load.
    std::filesystem::remove(assetsDir() / "UIPrefabs/EnforceTipWindow.json");
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceTipWindow, {});
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceTipWindow));
    WriteAsset("UIPrefabs/EnforceTipWindow.json", WindowTemplate("EnforceTipWindow"));
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceTipWindow, {});
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceTipWindow));
}

TEST_F(UIManagerTest, ALocalPopUpComesFromTheBuiltInTemplateOfItsBareName)
{
    // Only the copy at the root of the asset folder is left, so a pop-up that opens must have come
    // from there.
    std::filesystem::remove(assetsDir() / "UIPrefabs/EnforceTipWindow.json");
    WriteAsset("EnforceTipWindow.json", WindowTemplate("EnforceTipWindow"));
    UIManager::ShowLocalEnforceWindow(EnforceWindows::EnforceTipWindow, {});
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceTipWindow));
    UIManager::HideEnforceWindow(EnforceWindows::EnforceTipWindow);
    // The ordinary call would look in the folder whose template was removed, so this works only if
    // the pop-up already loaded is used again.
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceTipWindow, {});
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceTipWindow)) << "shown again";
}

TEST_F(UIManagerTest, InputIsShieldedWhileAnyReasonIsSetAlsoForWindowsMadeMeanwhile)
{
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIWindow* main = UIManager::GetUIWindow(UIWindows::MainWindow);
    ASSERT_TRUE(RaycastsOn(main));
    // Two reasons are set, so clearing one of them must not yet let input through.
    UIManager::SetUIShieldInputState("Guide", true);
    UIManager::SetUIShieldInputState("UnlockLevel", true);
    // The pop-up is created under the shield and has to start with its raycaster off; the template
    // by itself leaves it on.
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceTipWindow, {});
    UIWindow* tip = UIManager::GetEnforceWindow(EnforceWindows::EnforceTipWindow);
    EXPECT_FALSE(RaycastsOn(tip)) << "made while shielded";
    UIManager::SetUIShieldInputState("Guide", false);
    EXPECT_FALSE(UIManager::IsCanUIOperation());
    EXPECT_FALSE(UIHelper::Instance().IsCanOperationUI());
    EXPECT_FALSE(RaycastsOn(main));
    UIManager::SetUIShieldInputState("UnlockLevel", false);
    EXPECT_TRUE(UIManager::IsCanUIOperation());
    EXPECT_TRUE(UIHelper::Instance().IsCanOperationUI());
    EXPECT_TRUE(RaycastsOn(main));
    EXPECT_TRUE(RaycastsOn(tip));
}

TEST_F(UIManagerTest, ClearKeepsTheSceneTransitionWindowWhoseUnknownSceneWentNowhere)
{
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    {
        TestSupport::LogCapture log;
        // The scene has no controller, so the loading window logs an error and stays where it is.
        UIManager::ShowWindow(UIWindows::GameLoadingWindow, NowhereArg());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, { "NoSuchSceneController" }));
    }
    UIManager::Clear();
    // A frame is run before checking which windows are left.
    StepFrames(1);
    EXPECT_TRUE(UIManager::WindowStack().empty());
    EXPECT_EQ(UIManager::GetUIWindow(UIWindows::MainWindow), nullptr);
    // The loading window outlives Clear although the stack is empty, as it may be on screen during
    // the change of scene.
    EXPECT_NE(UIManager::GetUIWindow(UIWindows::GameLoadingWindow), nullptr);
}

TEST_F(UIManagerTest, AWindowShownAgainDuringItsHideStaysShown)
{
    TestWindow::hideSeconds = 0.5f;
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    // The main window is 0.2 s into a hide of 0.5 s, so it is still visible when it is asked for
    // again.
    StepSeconds(0.2);
    EXPECT_TRUE(Visible(UIWindows::MainWindow)) << "hiding";
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    // Goes well past the moment when the first hide would have ended; that old hide must not take
    // the window away now that it is shown again.
    StepSeconds(1.0);
    EXPECT_TRUE(Visible(UIWindows::MainWindow));
    EXPECT_FALSE(Visible(UIWindows::LevelWindow));
}

TEST_F(UIManagerTest, HidingTheTopWindowShowsTheOneBelowOnceItsHideHasEnded)
{
    TestWindow::hideSeconds = 0.5f;
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    StepSeconds(1.0);
    ASSERT_FALSE(Visible(UIWindows::MainWindow));
    {
        TestSupport::LogCapture log;
        // The stack changes at once, but the window below waits for the 0.5 s hide: not yet
        // visible after 0.2 s, visible after 1.2 s.
        UIManager::HideCurrentUIWindow();
        EXPECT_TRUE(log.Has(Engine::LogType::Log,
            { "尝试关闭<color=red>LevelWindow</color>", "将会打开<color=green>MainWindow</color>" }));
    }
    EXPECT_EQ(UIManager::WindowStack(), (std::vector { UIWindows::MainWindow }));
    StepSeconds(0.2);
    EXPECT_FALSE(Visible(UIWindows::MainWindow)) << "the level window is still hiding";
    StepSeconds(1.0);
    EXPECT_TRUE(Visible(UIWindows::MainWindow));
    EXPECT_FALSE(Visible(UIWindows::LevelWindow));
    {
        TestSupport::LogCapture log;
        // The message appears only for the current window, so it shows that the main window became
        // current again and not merely visible.
        UIManager::ShowWindow(UIWindows::MainWindow, {});
        EXPECT_TRUE(log.Has(Engine::LogType::Log, { "MainWindow is had open" })) << "main is current again";
    }

    UIManager::HideCurrentUIWindow();
    StepSeconds(1.0);
    EXPECT_TRUE(UIManager::WindowStack().empty());
    EXPECT_FALSE(Visible(UIWindows::MainWindow));
    TestSupport::LogCapture log;
    // With an empty stack there is nothing to hide or to show; the requests end in a warning.
    UIManager::HideCurrentUIWindow();
    UIManager::ShowCurrentUIWindow();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, { "bad request! please check code!" }));
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    EXPECT_TRUE(Visible(UIWindows::MainWindow)) << "no window is current after the last one closed";
}

TEST_F(UIManagerTest, TheBackgroundMatchesTheHeightOnlyOnScreensTallerThan16By9)
{
    // The scaler starts at 0.5, a value neither outcome gives, so reading 0 afterwards proves that
    // loading the window set it.
    WriteAsset("UIPrefabs/LevelWindow.json", R"({"name": "LevelWindow", "children": [{"name": "BackCanvas",
        "layer": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}, {"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "matchWidthOrHeight": 0.5}]}]})");
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    UIWindow* window = UIManager::GetUIWindow(UIWindows::LevelWindow);
    auto* scaler = window->sceneObject()->GetComponentInChildren<Engine::UI::CanvasScaler>(true);
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.f) << "set when loaded, for the 1080 x 1920 screen";
    // 2340 / 1080 is about 2.17, above 16/9 or about 1.78, so the height is matched. 1920 / 1080
    // is exactly 16/9, which does not count as taller, so the width is matched.
    window->SetBGAdapt({ 1080.f, 2340.f });
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.f);
    window->SetBGAdapt({ 1080.f, 1920.f });
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.f);
}

TEST_F(UIManagerTest, AShowFinishListenerRunsOnce)
{
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIWindow* main = UIManager::GetUIWindow(UIWindows::MainWindow);
    int finished = 0;
    // Added after the first show has ended, so that show does not count. The main window is then
    // shown twice more, and only the first of these may call the listener.
    main->AddShowAnimFinishListener([&] { ++finished; });
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIManager::ShowWindow(UIWindows::LevelWindow, {});
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    EXPECT_EQ(finished, 1);
}

TEST_F(UIManagerTest, TheGuidesHearOfEachWindowShownAndOfItsShowsEnd)
{
    std::vector<std::string> heard;
    // Puts recorders in place of the two guide hooks. Each notes its own name and the window it
    // was handed, so the list gives both the order and the window.
    for (const char* hook : { "CheckGuideWhenWindowOpen", "CheckGuideWhenWindowOpenFinish" })
        Engine::TypeRegistry::Instance().RegisterStatic(
            "HotfixModule.GuideManager", hook, [&heard, hook](Engine::Arguments& p) {
                heard.push_back(hook + std::string(":") + std::any_cast<UIWindow*>(p.at(0))->WindowName);
                return std::any();
            });
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    EXPECT_EQ(heard,
        (std::vector<std::string> {
            "CheckGuideWhenWindowOpenFinish:MainWindow", "CheckGuideWhenWindowOpen:MainWindow" }))
        << "a show time of 0 ends inside the show";
}

TEST_F(UIManagerTest, ToastsRotateThroughFiveWindowsAndEachHidesAfterItsTime)
{
    for (int i = 1; i <= 5; ++i)
        UIManager::ShowToast(std::string("toast ") + std::to_string(i));
    ASSERT_EQ(UIManager::ToastQueue().size(), 5u);
    // This window is expected to be used again and not destroyed, which is why the plain pointer
    // can be kept and compared.
    const UIWindow* oldest = UIManager::ToastQueue().front().get();
    // The sixth toast takes the oldest window from the front, gives it the new text and puts it at
    // the back, so the queue stays at five.
    UIManager::ShowToast(std::string("toast 6"));
    ASSERT_EQ(UIManager::ToastQueue().size(), 5u);
    EXPECT_EQ(UIManager::ToastQueue().back().get(), oldest);
    Engine::Transform* text = TransformExt::FindTransform(*oldest->transform(), "ToastText");
    EXPECT_EQ(text->gameObject().GetComponent<Engine::UI::Text>()->text(), "toast 6");
    EXPECT_TRUE(oldest->IsVisible());
    // Just over the show time, counted from the last toast, so by now the older ones have run out
    // as well.
    StepSeconds(EnforceToastWindow::kShowSeconds + 0.1);
    for (const auto& toast : UIManager::ToastQueue())
        EXPECT_FALSE(toast->IsVisible());
}

TEST_F(ToastTextTest, AFailedActivityFetchAndTheShareButtonEachSayItInAToast)
{
    ActivityManager::ShowGetActivityDataFailedToast();
    EXPECT_EQ(LastToast(), "The events could not be loaded. Please try again later.");
    // The window is a bare object that was never loaded or shown; the handler has to work without
    // its parts.
    EnforceCompletedWindow().OnClickShareBtn();
    EXPECT_EQ(LastToast(), "Coming soon");
}

TEST_F(UIButtonTest, ClicksWithinTheCoolDownAreDroppedSoundAndAll)
{
    UIManager::ShowWindow(UIWindows::MainWindow, {});
    UIWindow* main = UIManager::GetUIWindow(UIWindows::MainWindow);
    auto* button = main->sceneObject()->GetComponentInChildren<UIButton>(true);
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->Init([&] { ++clicks; });
    // The cast to a reference throws if another audio backend is in use, so the test cannot go on
    // with the wrong one.
    auto& audio = dynamic_cast<Engine::HeadlessAudioBackend&>(Engine::AudioSystem::Instance().Backend());
    // Forgets what was recorded so far, so the list below holds only the sounds of these clicks.
    audio.ClearRecords();

    button->Press();
    StepSeconds(0.3);
    // At 0.3 s the click is dropped without a sound. It does not start the cool-down afresh
    // either, since the click at 0.6 s is accepted.
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(audio.Played(), (std::vector<std::string> { "Click_Button" }));
    StepSeconds(0.3);
    button->Press();
    EXPECT_EQ(clicks, 2) << "0.6 s after the first";

    button->Lock();
    // Waits out the cool-down first, so the lock alone is what rejects the next click; that one
    // makes no sound either.
    StepSeconds(1.0);
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(audio.Played().size(), 2u);
    button->UnLock();
    // Accepted at once, which shows that the click rejected under the lock started no cool-down of
    // its own.
    button->Press();
    EXPECT_EQ(clicks, 3);
}

} // namespace
