#include "frame/scene/MainSceneController.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"

namespace {
// UIWindows member MainWindow.
constexpr int kMainWindow = 2;
} // namespace

void MainSceneController::Init()
{
    PreLoadAssets();
    AudioManager::Instance().PlayBGM("BGM1");
    Engine::Time::Instance().SetTimeScale(1.f);
    InitFinish();
}

void MainSceneController::InitFinish()
{
    if (InitSceneFinish)
        InitSceneFinish();
}

void MainSceneController::ShowScene()
{
    if (Engine::Camera* uiCamera = RenderManager::Instance().UICamera())
        uiCamera->orthographicSize = 5.f;
    if (!HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "ShowWindow")) {
        LogManager::Log("MainScene: the main window is not there yet");
        return;
    }
    HotfixAdapter::ShowWindow(kMainWindow, {});
}

void MainSceneController::Exit()
{
    AudioManager::Instance().StopBGM(true);
}
