#include "frame/scene/GameSceneController.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace {
// UIWindows member LevelWindow, and the ads-table row of the level banner.
constexpr int kLevelWindow = 6;
constexpr int kLevelBannerAdsId = 5000;
constexpr const char* kLevelController = "GameScene: the level controller";
} // namespace

ILevelFlow* GameSceneController::LevelMgr()
{
    return ServiceSlot<ILevelFlow>::Get();
}

void GameSceneController::Init()
{
    PreLoadAssets();
    if (ILevelFlow* level = ServiceSlot<ILevelFlow>::Get(kLevelController))
        level->Init(Later(&GameSceneController::InitFinish));
    AudioManager::Instance().PlayBGM("game_music_2");
}

void GameSceneController::InitFinish()
{
    RenderManager::Instance().SetGameScene();
    if (InitSceneFinish)
        InitSceneFinish();
}

void GameSceneController::ShowScene()
{
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.UIManager", "ShowWindow"))
        HotfixAdapter::ShowWindow(kLevelWindow, {});
    else
        LogManager::Log("GameScene: the level window is not there yet");
    if (ILevelFlow* level = ServiceSlot<ILevelFlow>::Get(kLevelController)) {
        level->InitLevel(_StartLevelData);
        level->StartLevel();
    }
    if (IAnalyticsServices* ads = ServiceSlot<IAnalyticsServices>::Get("GameScene: the level banner"))
        ads->ShowBannerAd(kLevelBannerAdsId);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GameSceneLoadFinish);
}

void GameSceneController::Exit()
{
    CoroutineManager::KillAllDelayToDo();
    Engine::TweenEngine::Instance().KillAll();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideAllEnforceWindow);
    if (ILevelFlow* level = ServiceSlot<ILevelFlow>::Get())
        level->ClearLevel();
    AudioManager::Instance().StopBGM(false);
}
