#include "frame/scene/TestSceneController.hpp"

#include "frame/startup/GameManager.hpp"

void TestSceneController::Reload()
{
    GameManager::Instance().ReStart(Later(&TestSceneController::GameInitFinish));
}

void TestSceneController::GameInitFinish()
{
    PreLoadAssets();
    InitFinish();
}
