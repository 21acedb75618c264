/*
 * Shows a window through the real UI manager and checks that a difficulty number changes both the
 * sprite of its header and the colour of its title. The fixture prepares the sprites and a prefab,
 * registers a test window class under the name the manager looks up, and then starts the UI. The
 * tests call ChangeSkinByDifficulty on the shown window and read the result back from its Image
 * and Text components. One test covers the known numbers 1 to 3, the other a number without a
 * skin.
 */
#include "engine/reflect/TypeRegistry.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/hotfix/HotfixLaunch.hpp"
#include "frame/hotfix/HotfixRuntimeLauncher.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"
#include "ui/UIConfig.hpp"
#include "ui/UIManager.hpp"
#include "ui/UIWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace HotfixModule;

namespace {

// A window with a skinned header and a title that takes the difficulty's colour.
class SkinnedWindow final : public UIWindow {
protected:
    void GetChild() override
    {
        UIWindow::GetChild();
        // Puts the title on the list of texts that a difficulty change recolours. The base class
        // call comes first, so the window's own lookup is done before this one.
        AddTextToChangeColorList(FindChild<Engine::UI::Text>("Title"));
    }
};

class DifficultySkinTest : public TestSupport::EngineFixture {
protected:
    DifficultySkinTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        // The prefab's sprites are CommonUI ones, so the shipped folder is copied into the
        // temporary assets before AtlasManager::Init runs.
        std::filesystem::copy(Engine::ShippedAssetsDir() / "CommonUI", assetsDir() / "CommonUI");
        WriteAsset("UIPrefabs/MainWindow.json", R"({"name": "MainWindow", "children": [
            {"name": "MiddleCanvas", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
             "children": [
                {"name": "Header", "layer": "UI", "components": [{"type": "RectTransform"},
                    {"type": "Image", "sprite": "CommonUI_CommonUI-header_Normal"}]},
                {"name": "Gem", "layer": "UI", "active": false, "components": [{"type": "RectTransform"},
                    {"type": "Image", "sprite": "CommonUI_CommonUI-icn15"}]},
                {"name": "Title", "layer": "UI", "components": [{"type": "RectTransform"},
                    {"type": "Text", "color": [1, 1, 1]}]}]}]})");
        AtlasManager::Init();
        // The key is the class prefix plus the window name. Registering SkinnedWindow under it
        // before ShowWindow makes MainWindow open as this class, with its title in the colour
        // list.
        Engine::TypeRegistry::Instance().RegisterType<SkinnedWindow>(
            std::string(UIConfig::ClassPrefix) + "MainWindow");
        UIManager::Init();
        HotfixLaunch::Start();
        HotfixRuntimeLauncher::Instance();
        UIManager::ShowWindow(UIWindows::MainWindow, {});
        window = UIManager::GetUIWindow(UIWindows::MainWindow);
    }

    std::string HeaderSprite() const
    {
        Engine::Transform* header = TransformExt::FindTransform(*window->transform(), "Header");
        const auto& sprite = header->gameObject().GetComponent<Engine::UI::Image>()->sprite();
        return sprite ? sprite->name : "<none>";
    }
    Engine::Color TitleColour() const
    {
        return TransformExt::FindTransform(*window->transform(), "Title")
            ->gameObject()
            .GetComponent<Engine::UI::Text>()
            ->color();
    }

    // Taken from UIManager as a raw pointer. The helpers dereference it, which is why the first
    // test asserts that it is not null before using them.
    UIWindow* window = nullptr;
};

TEST_F(DifficultySkinTest, TheDifficultyPicksTheSkinAndTheTextColour)
{
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(HeaderSprite(), "CommonUI_CommonUI-header_Normal");
    // The numbers go 3, 2, 1, so the later changes start from a header that already has another
    // skin: the end of the sprite name goes from Normal to Crazy, to Hard and back.
    window->ChangeSkinByDifficulty(3);
    EXPECT_EQ(HeaderSprite(), "CommonUI_CommonUI-header_Crazy");
    // Colours are written as bytes over 255: 0xB0 is 176, so red should be about 0.690, and 0x48
    // is 72, so blue should be about 0.282.
    EXPECT_NEAR(TitleColour().r, 0xB0 / 255.f, 1e-4);
    EXPECT_NEAR(TitleColour().b, 0x48 / 255.f, 1e-4);
    window->ChangeSkinByDifficulty(2);
    EXPECT_EQ(HeaderSprite(), "CommonUI_CommonUI-header_Hard");
    EXPECT_NEAR(TitleColour().g, 0x51 / 255.f, 1e-4);
    window->ChangeSkinByDifficulty(1);
    EXPECT_EQ(HeaderSprite(), "CommonUI_CommonUI-header_Normal");
    EXPECT_NEAR(TitleColour().r, 0x98 / 255.f, 1e-4);
}

TEST_F(DifficultySkinTest, AnUnknownDifficultyKeepsTheSkinAndTheColourAndSaysSoPerImage)
{
    const Engine::Color before = TitleColour();
    // Capturing starts after the window is up, so the count below is about the difficulty change
    // and not about the start of the UI.
    TestSupport::LogCapture log;
    window->ChangeSkinByDifficulty(0);
    EXPECT_EQ(HeaderSprite(), "CommonUI_CommonUI-header_Normal");
    EXPECT_EQ(TitleColour().r, before.r);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << "the header only: the gem has no skins";
    // The message names the image and the number that was asked for, here Header and 0.
    EXPECT_TRUE(log.Has(Engine::LogType::Error, { "Header not find difficulty :0' sprite " }));
}

} // namespace
