/*
 * Checks that the pop-ups take their header sprite and text colour from the difficulty of the
 * level they are opened for. The fixture supplies the started game and the helpers. The test reads
 * the prepare window for two levels in turn, then enters the second with an injected tap and runs
 * it out of moves to see the next pop-up.
 */
#include "board/level/CoreManager.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "ui/EnforcePreFailedWindow.hpp"
#include "ui/LevelPrepareWindow.hpp"

#include "LevelWindowsFixture.hpp"

#include <gtest/gtest.h>

using namespace HotfixModule;
using LevelTest::Core;

namespace {

class LevelWindowSkinTest : public UiTest::LevelWindowsFixture {
protected:
    static std::string HeaderSprite(UIWindow* window)
    {
        Engine::GameObject* header = Part(window, "Header");
        const auto* image = header ? header->GetComponent<Engine::UI::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    static Engine::Color ColourOf(UIWindow* window, const char* name)
    {
        Engine::GameObject* part = Part(window, name);
        const auto* text = part ? part->GetComponent<Engine::UI::Text>() : nullptr;
        // A missing text gives a default Color, so the failure shows up in the channel checks.
        return text ? text->color() : Engine::Color {};
    }
};

// Level 5 is a hard level and level 10 a crazy one in the shipped table.
TEST_F(LevelWindowSkinTest, AHardLevelsPopUpsWearTheHardHeaderAndColour)
{
    // The crazy level comes first and the hard one second on the same window pointer, so the
    // header has to change when the window is reopened and cannot just keep its first sprite.
    OpenPrepare(10);
    StepSeconds(1.0);
    auto* prepare = PopUp<LevelPrepareWindow>(EnforceWindows::LevelPrepareWindow);
    EXPECT_EQ(HeaderSprite(prepare), "CommonUI_CommonUI-header_Crazy");
    UIManager::HideEnforceWindow(EnforceWindows::LevelPrepareWindow);
    StepSeconds(1.0);

    OpenPrepare(5);
    StepSeconds(1.0);
    EXPECT_EQ(HeaderSprite(prepare), "CommonUI_CommonUI-header_Hard");
    Tap(prepare, "_StartGameButton");
    ASSERT_TRUE(StepUntil([] { return Core().GameIsPlaying(); }, 30.0));
    ASSERT_EQ(Core().CurrentLevelID(), 5);

    Core().AddLimit(-Core().Limit());
    Core().StartCheckFallEndEvent(false, true);
    ASSERT_TRUE(StepUntil([] { return Showing(EnforceWindows::EnforcePreFailedWindow); }, 15.0));
    auto* preFailed = PopUp<EnforcePreFailedWindow>(EnforceWindows::EnforcePreFailedWindow);
    EXPECT_EQ(HeaderSprite(preFailed), "CommonUI_CommonUI-header_Hard");
    const Engine::Color text = ColourOf(preFailed, "ContentText2");
    // The channels are bytes scaled to the range 0 to 1, for example 0x79 = 121 and 121 / 255 =
    // 0.4745. One byte step is about 0.0039, so the tolerance of 0.0001 catches a channel that is
    // off by one.
    EXPECT_NEAR(text.r, 0x79 / 255.f, 1e-4);
    EXPECT_NEAR(text.g, 0x51 / 255.f, 1e-4);
    EXPECT_NEAR(text.b, 0xB4 / 255.f, 1e-4);
}

} // namespace
