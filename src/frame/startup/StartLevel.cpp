#include "frame/startup/StartLevel.hpp"

#include "frame/data/GameDataManager.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/startup/GameManager.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

bool StartLevel::IsDirectEnterLevel()
{
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    const bool isRegister = backend && backend->IsRegister();
    const bool notCompletedFirstLevel
        = backend && backend->IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted();
    const bool directEnter = GameDataModule::GameDataManager::GetNormalConstantDataSet().GetBoolByKey(
        "isNewUserDirectEnterLevel", false);
    return directEnter && (isRegister || notCompletedFirstLevel);
}

void StartLevel::Execute()
{
    const bool newPlayerEnters = IsDirectEnterLevel();
    LogManager::Log("<color=red>Execute EnterLevel</color>");
    int level = GameManager::Instance().DirectEnterLevelID;
    if (level <= 0 && newPlayerEnters) {
        IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
        level = backend ? backend->CurrentLevel() : 1;
    }
    if (level <= 0) {
        ExecuteFinish();
        return;
    }
    // The level scene takes over from here: the chain's callback does not run.
    if (ILevelFlow* levelFlow = ServiceSlot<ILevelFlow>::Get("StartLevel: the level hand-over"))
        levelFlow->EnterLevel(level, false);
    HotfixAdapter::EnterLevelWhenNewUser(level);
}
