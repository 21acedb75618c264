#include "frame/scene/TestSceneController.hpp"

#include "frame/render/RenderManager.hpp"
#include "frame/startup/GameManager.hpp"

void TestSceneController::Init()
{
    RenderManager::Instance().SetGameScene();
}

void TestSceneController::Reload()
{
    GameManager::Instance().ReStart(Later(&TestSceneController::GameInitFinish));
    RenderManager::Instance().SetGameScene();
}

void TestSceneController::GameInitFinish()
{
    PreLoadAssets();
    InitFinish();
}
