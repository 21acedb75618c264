#include "frame/hotfix/HotfixTool.hpp"

#include "frame/runtime/LogManager.hpp"
#include "frame/scene/BaseSceneController.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <any>

namespace HotfixModule {

void HotfixTool::EnterLevelWhenNewUser(int levelID)
{
    LogManager::Log("<color=red>EnterLevelWhenNewUser</color>");
    std::shared_ptr<BaseSceneController> level = BaseSceneController::CreateByName("GameScene");
    if (!level)
        return;
    ILevelFlow* levelFlow = ServiceSlot<ILevelFlow>::Get();
    level->SetData(levelFlow ? levelFlow->NewStartLevelData(levelID) : std::any());
    level->ShowSceneWhenReady();
    MacroSceneManager::Instance().Load(std::move(level));
}

} // namespace HotfixModule
