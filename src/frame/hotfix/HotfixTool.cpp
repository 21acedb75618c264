#include "frame/hotfix/HotfixTool.hpp"

#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/BaseSceneController.hpp"
#include "frame/scene/ILevelFlow.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <any>

namespace HotfixModule {

namespace {

// The scene-transition window's change from any scene to the level scene.
constexpr int kAny2Game = 1;

} // namespace

void HotfixTool::EnterLevelWhenNewUser(int levelID)
{
    LogManager::Log("<color=red>EnterLevelWhenNewUser</color>");
    ILevelFlow* levelFlow = ServiceSlot<ILevelFlow>::Get();
    std::any data = levelFlow ? levelFlow->NewStartLevelData(levelID) : std::any();
    // Through the interface's scene-transition window, without showing it, when there is one.
    if (HotfixAdapter::HasHotfixFunc("HotfixModule.GameLoadingWindow", "ChangeSceneHidden")) {
        HotfixAdapter::CallHotfixFunc("HotfixModule.GameLoadingWindow", "ChangeSceneHidden",
            { kAny2Game, std::string("GameScene"), std::move(data) });
        return;
    }
    std::shared_ptr<BaseSceneController> level = BaseSceneController::CreateByName("GameScene");
    if (!level)
        return;
    level->SetData(std::move(data));
    level->ShowSceneWhenReady();
    MacroSceneManager::Instance().Load(std::move(level));
}

} // namespace HotfixModule
