#pragma once

// Levels played through the real windows: the game's start-up, the shipped tables and
// templates, the device's answers to the requests (the local save type), and taps injected as
// pointer input where the interface camera sees a window's part.

#include "analytics/AnalyticsTypes.hpp"
#include "backend/BackendTypes.hpp"
#include "backend/PersistantData.hpp"
#include "board/level/LevelFlow.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "frame/render/AtlasManager.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/startup/StartScene.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/PieceKinds.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"
#include "ui/UITypes.hpp"

#include "support/LevelRunner.hpp"

#include <string>

namespace UiTest {

class LevelWindowsFixture : public LevelTest::LevelRunner {
protected:
    LevelWindowsFixture()
        : LevelRunner(MatchCore::RegisterPieceKinds, LevelTest::Bridge::Absent)
    {
        BackendTypes::Register();
        AnalyticsTypes::Register();
        UITypes::Register();
        MatchCore::LevelFlow::Register();
        AtlasManager::Init();
        HotfixModule::UIManager::Init();
        PersistantData::InitData();
        // The game's start-up runs first, as it does before a player can tap anything.
        StartScene::Open();
        StepSeconds(1.0);
    }

    template <class W> static W* PopUp(HotfixModule::EnforceWindows key)
    {
        return static_cast<W*>(HotfixModule::UIManager::GetEnforceWindow(key));
    }
    static bool Showing(HotfixModule::EnforceWindows key)
    {
        return HotfixModule::UIManager::EnforceWindowIsShowing(key);
    }
    static HotfixModule::UIWindow* Hud()
    {
        return HotfixModule::UIManager::GetUIWindow(HotfixModule::UIWindows::LevelWindow);
    }

    // The first part named `name` of the window, or null.
    static Engine::GameObject* Part(HotfixModule::UIWindow* window, const char* name)
    {
        Engine::Transform* part = window && window->transform()
            ? TransformExt::FindTransform(*window->transform(), name)
            : nullptr;
        return part ? &part->gameObject() : nullptr;
    }
    static std::string TextOf(Engine::GameObject* part)
    {
        const auto* text = part ? part->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static std::string TextOf(HotfixModule::UIWindow* window, const char* name)
    {
        return TextOf(Part(window, name));
    }

    // A finger pressed and lifted where the interface camera sees `part`, then a frame; the
    // buttons' cool-down has passed before.
    void Tap(Engine::GameObject* part)
    {
        ASSERT_NE(part, nullptr);
        StepSeconds(HotfixModule::UIButton::ClickCD + 0.05);
        const Engine::Camera* camera = RenderManager::Instance().UICamera();
        ASSERT_NE(camera, nullptr);
        const Engine::Vector2 at = camera->WorldToScreenPoint(part->transform().position()).XY();
        auto& pointer = Engine::PointerInput::Instance();
        pointer.Inject({ Engine::PointerEvent::Kind::Press, at, Engine::PointerInput::kPrimary });
        pointer.Inject({ Engine::PointerEvent::Kind::Release, at, Engine::PointerInput::kPrimary });
        StepFrames(1);
    }
    void Tap(HotfixModule::UIWindow* window, const char* name) { Tap(Part(window, name)); }

    static void OpenPrepare(int levelID)
    {
        HotfixModule::UIManager::ShowEnforceWindow(HotfixModule::EnforceWindows::LevelPrepareWindow,
            Native::LevelPrepareWindowArgs(levelID, static_cast<int>(Native::LevelPrepareType::Play)));
    }
};

} // namespace UiTest
