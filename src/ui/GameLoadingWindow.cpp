#include "ui/GameLoadingWindow.hpp"

#include "frame/runtime/LogManager.hpp"
#include "frame/scene/BaseSceneController.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void GameLoadingWindow::Show(std::any data)
{
    UIWindow::Show({});
    ResourcesBarManager::HideResourcesBar(WindowName, true);
    const auto* arg = std::any_cast<LoadingArg>(&data);
    if (!arg) {
        LogManager::LogError("GameLoadingWindow: the data is not a LoadingArg");
        return;
    }
    IsVisible(arg->showUI);
    std::shared_ptr<BaseSceneController> next = BaseSceneController::CreateByName(arg->loadSceneName);
    if (!next)
        return;
    next->SetData(arg->data);
    next->ShowSceneWhenReady();
    MacroSceneManager::Instance().Load(std::move(next));
}

void GameLoadingWindow::ChangeScene(ChangeSceneType type, const std::string& sceneName, std::any data)
{
    UIManager::ShowWindow(
        UIWindows::GameLoadingWindow, LoadingArg { true, type, std::move(data), sceneName });
}

} // namespace HotfixModule
