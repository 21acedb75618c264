#include "frame/scene/StartSceneController.hpp"

#include "frame/render/RenderManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/GameManager.hpp"

void StartSceneController::Init()
{
    GameManager::Instance().Init(Later(&StartSceneController::GameInitFinish));
    RenderManager::Instance().SetStartScene();
}

void StartSceneController::Reload()
{
    GameManager::Instance().ReStart(Later(&StartSceneController::GameInitFinish));
    RenderManager::Instance().SetStartScene();
}

void StartSceneController::GameInitFinish()
{
    PreLoadAssets();
    InitFinish();
}

void StartSceneController::InitFinish()
{
    std::shared_ptr<BaseSceneController> main = CreateByName("MainScene");
    if (!main)
        return;
    main->ShowSceneWhenReady();
    MacroSceneManager::Instance().Load(std::move(main));
}
