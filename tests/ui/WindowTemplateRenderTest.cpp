// Every window template drawn for real through SDL's offscreen video driver (set by ctest).
#include "engine/core/Runtime.hpp"
#include "engine/loop/MainLoop.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/assets/AssetBaseLoader.hpp"
#include "frame/assets/ResourceManager.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/UIButton.hpp"
#include "ui/UITypes.hpp"

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Sample {
    const char* window;
    const char* panel; // an Image of the window's panel, sampled inside its top-left corner
    const char* button; // a button, sampled inside its left edge; none for windows without one
};

class WindowTemplateRenderTest : public ::testing::TestWithParam<Sample> {
protected:
    WindowTemplateRenderTest()
        : runtime_(Engine::RuntimeOptions { false, Engine::ShippedAssetsDir(), temp_.Path() / "data", {} })
    {
        AtlasManager::Init();
        UITypes::Register();
    }
    ~WindowTemplateRenderTest() override { Engine::MainLoop::Instance().Quit(); }

    static Engine::UI::RectTransform* PartRect(Engine::GameObject& root, const char* name)
    {
        Engine::Transform* part = TransformExt::FindTransform(root.transform(), name);
        return part ? part->gameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    }

    static int Distance(const Engine::Image::Pixel& a, const Engine::Image::Pixel& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    TestSupport::LogCapture log_;
    TestSupport::TempFolder temp_;
    Engine::Runtime runtime_;
};

TEST_P(WindowTemplateRenderTest, ItsPanelButtonAndTextAreDrawn)
{
    const Sample sample = GetParam();
    Engine::GameObject* window
        = ResourceManager::AssetLoader().LoadObj(std::string("UIPrefabs/") + sample.window);
    ASSERT_TRUE(window);
    if (auto* text = window->GetComponentInChildren<Engine::UI::Text>(true))
        text->SetText("Level 12");
    Engine::MainLoop::Instance().RunFrames(2);
    const Engine::Image frame = Engine::RenderSystem::Instance().Backend().ReadFrame();
    ASSERT_EQ(frame.width, 1080);

    const Engine::Image::Pixel empty = frame.AtScreen(4, 4);
    Engine::UI::RectTransform* panel = PartRect(*window, sample.panel);
    ASSERT_TRUE(panel);
    const Engine::Vector3 p = panel->transform().position();
    const Engine::Rect ps = panel->rect();
    const auto panelPixel = frame.AtScreen(
        static_cast<int>(p.x - ps.width / 2 + 40), static_cast<int>(p.y + ps.height / 2 - 50));
    EXPECT_GT(Distance(panelPixel, empty), 60) << "the panel";

    if (sample.button) {
        Engine::UI::RectTransform* button = PartRect(*window, sample.button);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject().GetComponent<HotfixModule::UIButton>());
        const Engine::Vector3 b = button->transform().position();
        const auto buttonPixel
            = frame.AtScreen(static_cast<int>(b.x - button->rect().width / 2 + 30), static_cast<int>(b.y));
        EXPECT_GT(Distance(buttonPixel, panelPixel), 60) << "the button on its panel";
    }

    // The first text: some of its pixels stand out from what lies behind it.
    auto* text = window->GetComponentInChildren<Engine::UI::Text>(true);
    ASSERT_TRUE(text);
    auto* rect = text->gameObject().GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector3 t = rect->transform().position();
    const auto behind
        = frame.AtScreen(static_cast<int>(t.x - rect->rect().width / 2 + 2), static_cast<int>(t.y));
    int inked = 0;
    for (int dx = -80; dx <= 80; dx += 2)
        for (int dy = -12; dy <= 12; dy += 2)
            inked += Distance(frame.AtScreen(static_cast<int>(t.x) + dx, static_cast<int>(t.y) + dy), behind)
                > 120;
    EXPECT_GT(inked, 5) << "the text";
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTemplateRenderTest,
    ::testing::Values(Sample { "LevelPrepareWindow", "PanelImage", "_StartGameButton" },
        Sample { "EnforceCompletedWindow", "PanelImage", "_NextButton" },
        Sample { "EnforcePreFailedWindow", "PanelImage", "_PayCoinButton" },
        Sample { "EnforceLeaveLevelWindow", "PanelImage", "_LeaveButton" },
        Sample { "EnforceFailedWindow", "PanelImage", "StartGameButton" },
        Sample { "EnforcePrePlayWindow", "PanelImage", nullptr },
        Sample { "LevelWindow", "_Top", "SkipWinButton" }, Sample { "EnforceToastWindow", "Panel", nullptr },
        Sample { "EnforceSignInWindow", "PanelImage", "_SignInBtn" },
        Sample { "EnforceShowRewardWindow", "PanelImage", "_EnterBtn" },
        Sample { "EnforceWheelWindow", "PanelImage", "_SpinButton" },
        Sample { "EnforceBuyEnergyWindow", "PanelImage", "_ObtainButton" },
        Sample { "EnforceBuyCoinByWatchAdsWindow", "PanelImage", "_WatchAdsButton" },
        Sample { "EnforceSettingWindow", "PanelImage", "_LanguageButton" },
        Sample { "EnforceNotePopWindow", "PanelImage", "_ConfirmButton" },
        Sample { "EnforceTipWindow", "PanelImage", "_ConfirmButton" },
        Sample { "EnforceConfirmWindow", "PanelImage", "_CancelButton" }),
    [](const auto& info) { return std::string(info.param.window); });

} // namespace
