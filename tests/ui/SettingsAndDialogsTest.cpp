/*
 * Presses the buttons of the settings window and of the note, tip and confirm dialogs as a player
 * would, and checks the texts, the saved choices and the callbacks that follow. The fixture can
 * shut the engine down and start it again over the same data folder, which shows what outlives a
 * run. A window pointer is good only within one run, so it has to be fetched again after a
 * restart.
 */
#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/EnforceConfirmWindowArgs.hpp"
#include "frame/events/Native/EnforceTipWindowArgs.hpp"
#include "frame/events/Native/PopNoteArgs.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/TempFolder.hpp"
#include "support/WindowParts.hpp"
#include "ui/EnforceSettingWindow.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace HotfixModule;

namespace {

using TestSupport::Part;
using TestSupport::TextOf;

// The game's interface in a run of its own over one data folder, so a test can quit and start
// again as a player would.
class SettingsAndDialogsTest : public ::testing::Test {
protected:
    SettingsAndDialogsTest()
    {
        Start();
        // The configuration's language stands in English on this first run.
        Engine::UI::Localization::Instance().SetLanguage("English");
    }
    // Quit does nothing when no run is left, so this also holds after a test that has quit by
    // itself.
    ~SettingsAndDialogsTest() override { Quit(); }

    // Brings up one run. The runtime comes first because everything after it works inside that
    // engine, and the window types are registered before the interface manager starts.
    void Start()
    {
        Engine::RuntimeOptions options;
        options.headless = true;
        // Both folders lie under the fixture's temporary folder and keep their paths, so a second
        // Start finds what the first run saved.
        options.dataDir = temp_.Path() / "data";
        options.cacheDir = temp_.Path() / "cache";
        runtime_ = std::make_unique<Engine::Runtime>(options);
        AtlasManager::Init();
        BackendTypes::Register();
        AnalyticsTypes::Register();
        UITypes::Register();
        UIManager::Init();
        HotfixLaunch::Start();
        HotfixRuntimeLauncher::Instance();
        AudioManager::Instance();
        // Takes up the language for this run; after a restart this has to bring back the player's
        // choice.
        GameManager::Instance().SetLanguage();
        // A fixed account number, which the support code test looks for in the text on screen.
        PersistantData::userId() = "100042";
    }
    void Quit()
    {
        if (!runtime_)
            return;
        // The loop is told to quit while the runtime still exists; only then is the runtime
        // destroyed.
        Engine::MainLoop::Instance().Quit();
        runtime_.reset();
    }
    static void Frames(double seconds)
    {
        // Steps in frames of 0.02 s, so 0.6 s is about 30 frames. Zero seconds runs none.
        for (double t = 0; t < seconds; t += 0.02)
            Engine::MainLoop::Instance().RunFrame(0.02f);
    }
    static UIWindow* Window(EnforceWindows key) { return UIManager::GetEnforceWindow(key); }
    // Presses the component directly, without pointer input. If the part is missing, the assertion
    // leaves only this helper and the calling test goes on.
    static void Press(UIWindow* window, std::string_view name)
    {
        Engine::GameObject* part = Part(window, name);
        ASSERT_NE(part, nullptr) << name;
        part->GetComponent<UIButton>()->Press();
        Frames(0.6); // past the button's cool-down
    }

    // Declared before the runtime and therefore destroyed after it, so the folder is still there
    // while the engine shuts down.
    TestSupport::TempFolder temp_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

TEST_F(SettingsAndDialogsTest, TheSwitchesAndTheLanguageAreKeptAcrossARestart)
{
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSettingWindow, {});
    UIWindow* settings = Window(EnforceWindows::EnforceSettingWindow);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Part(settings, "_MusicButtonOpen")->activeSelf());
    Press(settings, "_MusicButton");
    EXPECT_FALSE(Part(settings, "_MusicButtonOpen")->activeSelf());
    EXPECT_TRUE(AudioManager::Instance().IsBgmMute());
    // The two presses count as two only because Press waits out the cool-down after each.
    Press(settings, "_SoundButton");
    Press(settings, "_SoundButton");
    EXPECT_TRUE(Part(settings, "_SoundButtonOpen")->activeSelf()) << "two taps: on again";
    Press(settings, "_LanguageButton");
    EXPECT_EQ(Engine::UI::Localization::Instance().Language(), "Chinese");
    // The window stays open during the switch, so its texts must change in place without being
    // shown again.
    EXPECT_EQ(TextOf(settings, "Label"), "音乐") << "fixed texts follow the switch";

    // From here on `settings` points into the run that has ended; it is set again before its next
    // use.
    Quit();
    Start();
    EXPECT_TRUE(AudioManager::Instance().IsBgmMute());
    EXPECT_FALSE(AudioManager::Instance().isSoundMute());
    EXPECT_EQ(Engine::UI::Localization::Instance().Language(), "Chinese");
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSettingWindow, {});
    settings = Window(EnforceWindows::EnforceSettingWindow);
    EXPECT_FALSE(Part(settings, "_MusicButtonOpen")->activeSelf());
    Press(settings, "_MusicButton");
    EXPECT_TRUE(Part(settings, "_MusicButtonOpen")->activeSelf());
}

TEST_F(SettingsAndDialogsTest, TheSettingsShowASupportCodeAndTheVersionButNotTheAccount)
{
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceSettingWindow, {});
    UIWindow* settings = Window(EnforceWindows::EnforceSettingWindow);
    // The code depends on the account alone: the same id gives the same nine characters, and the
    // next id gives different ones.
    const std::string code = EnforceSettingWindow::SupportCode("100042");
    EXPECT_EQ(code.size(), 9u);
    EXPECT_EQ(code, EnforceSettingWindow::SupportCode("100042")) << "the same player, the same code";
    EXPECT_NE(code, EnforceSettingWindow::SupportCode("100043"));
    EXPECT_EQ(TextOf(settings, "_UserIDText"), "Support code: " + code);
    // The account number must not appear anywhere in the line, not even next to the code.
    EXPECT_EQ(TextOf(settings, "_UserIDText").find("100042"), std::string::npos);
    EXPECT_EQ(TextOf(settings, "_VersionNumText"), "Version 1");
    Press(settings, "_CloseButton");
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceSettingWindow));
}

TEST_F(SettingsAndDialogsTest, EveryDialogShowsItsKeysAndCanBeClosed)
{
    // Collects the callbacks in the order they run; the comparison at the end also catches one
    // that ran twice or should not have run.
    std::vector<std::string> ran;
    Native::PopNoteArgs note;
    // Only the content key is set, so the title "Note" and the button text "OK" are what the
    // window shows by default.
    note.ContentTextKey = "Settings_Music";
    note.ConfirmBtnAction = [&ran] { ran.push_back("note confirm"); };
    note.CloseBtnAction = [&ran] { ran.push_back("note close"); };
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceNotePopWindow, note);
    UIWindow* window = Window(EnforceWindows::EnforceNotePopWindow);
    EXPECT_EQ(TextOf(window, "_TitleText"), "Note");
    EXPECT_EQ(TextOf(window, "_TipText"), "Music");
    EXPECT_EQ(TextOf(window, "_Text"), "OK");
    // Confirm on a note runs its action but leaves the window open; only the close button ends it.
    Press(window, "_ConfirmButton");
    EXPECT_TRUE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceNotePopWindow)) << "the note stays";
    Press(window, "_CloseButton");
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceNotePopWindow));

    Native::EnforceTipWindowArgs tip;
    // A key that no table holds is shown as it is.
    tip.ContentTextKey = "NoSuchKey";
    // Takes the close button away, which leaves confirm as the way out; unlike the note, the tip
    // closes on it.
    tip.isCanCloseByX = false;
    tip.ConfirmBtnAction = [&ran] { ran.push_back("tip confirm"); };
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceTipWindow, tip);
    window = Window(EnforceWindows::EnforceTipWindow);
    EXPECT_EQ(TextOf(window, "_TipText"), "NoSuchKey");
    EXPECT_FALSE(Part(window, "_CloseButton")->activeSelf());
    Press(window, "_ConfirmButton");
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceTipWindow));

    Native::EnforceConfirmWindowArgs confirm;
    confirm.CancelBtnAction = [&ran] { ran.push_back("cancel"); };
    confirm.ConfirmBtnAction = [&ran] { ran.push_back("confirm"); };
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceConfirmWindow, confirm);
    window = Window(EnforceWindows::EnforceConfirmWindow);
    Press(window, "_CancelButton");
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceConfirmWindow));
    // Shown a second time to try the other way out. The window object outlives its hiding, so
    // `window` is still the right one.
    UIManager::ShowEnforceWindow(EnforceWindows::EnforceConfirmWindow, confirm);
    Press(window, "_CloseButton");
    EXPECT_FALSE(UIManager::EnforceWindowIsShowing(EnforceWindows::EnforceConfirmWindow));
    // The close button of the confirm dialog runs neither action: after "cancel" the list holds
    // nothing more.
    EXPECT_EQ(ran, (std::vector<std::string> { "note confirm", "note close", "tip confirm", "cancel" }));
}

} // namespace
