/*
 * Carries a scene change through a chain of timed steps, with the new scene's controller held in
 * _sceneController until the scene is shown. For Any2Game and Game2Main, Show creates the
 * controller and sets its ready callback, OpenAndHandOver loads it after the opening clip, and the
 * callback starts CloseAndShowScene, which shows the scene after the closing clip. The callback
 * must be in place before the load, since it is what starts the closing. The delayed steps read
 * the window's members when they run, not as they were when scheduled.
 */
#include "ui/GameLoadingWindow.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "frame/render/RenderManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/BaseSceneController.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/tools/ExpandTools.hpp"
#include "frame/tools/TransformExt.hpp"
#include "ui/ResourcesBarWidget.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void GameLoadingWindow::GetChild()
{
    UIWindow::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* bar = root ? TransformExt::FindTransform(*root, "Progress") : nullptr;
    progress = bar ? bar->gameObject().GetComponent<Engine::UI::Image>() : nullptr;
    Engine::Transform* anim = root ? TransformExt::FindTransform(*root, "FirstAnimControl") : nullptr;
    curRandomAni = anim ? anim->gameObject().GetComponent<Engine::Animator>() : nullptr;
}

float GameLoadingWindow::GetShowAniTime()
{
    return ExpandTools::GetDurationByName(curRandomAni.Get(), "GuideLoadingWindow_open");
}

float GameLoadingWindow::GetHideAniTime()
{
    return ExpandTools::GetDurationByName(curRandomAni.Get(), "GuideLoadingWindow_close");
}

void GameLoadingWindow::Show(std::any data)
{
    // The base gets an empty value because the data is still read below.
    UIWindow::Show({});
    ResourcesBarManager::HideResourcesBar(WindowName, true);
    const auto* arg = std::any_cast<LoadingArg>(&data);
    if (!arg) {
        LogManager::LogError("GameLoadingWindow: the data is not a LoadingArg");
        return;
    }
    IsVisible(arg->showUI);
    _changeSceneType = arg->changeSceneType;
    _initSceneFinish = false;
    _sceneController = BaseSceneController::CreateByName(arg->loadSceneName);
    if (!_sceneController)
        return;
    _sceneController->SetData(arg->data);
    if (Engine::UI::Image* bar = progress.Get())
        bar->SetFillAmount(0.f);
    switch (_changeSceneType) {
    case ChangeSceneType::Any2Game:
    case ChangeSceneType::Game2Main: {
        const bool toMain = _changeSceneType == ChangeSceneType::Game2Main;
        RenderManager::Instance().IsMainScene = toMain;
        // The window owns the controller and the controller holds this callback, so a shared
        // pointer here would make the two keep each other alive. With the weak one, a report that
        // comes after the window is gone does nothing.
        std::weak_ptr<HotfixMono> weak = weak_from_this();
        _sceneController->InitSceneFinish = [weak, toMain] {
            if (auto self = std::static_pointer_cast<GameLoadingWindow>(weak.lock())) {
                self->_initSceneFinish = true;
                self->CloseAndShowScene(toMain ? kGameToMainWait : 0.f);
            }
        };
        OpenAndHandOver();
        return;
    }
    default:
        // No caller changes scenes these ways; the scene shows itself when ready.
        RenderManager::Instance().IsMainScene = _changeSceneType == ChangeSceneType::Start2Main;
        _sceneController->ShowSceneWhenReady();
        return;
    }
}

void GameLoadingWindow::OpenAndHandOver()
{
    if (Engine::Animator* animator = curRandomAni.Get())
        animator->SetTrigger("open");
    _showingOpenAnim = true;
    AfterSeconds(GetShowAniTime(), [](UIWindow& window) {
        auto& self = static_cast<GameLoadingWindow&>(window);
        // Cleared before the load: a controller that reports ready during Load would otherwise be
        // turned away by CloseAndShowScene, and nothing calls that again.
        self._showingOpenAnim = false;
        if (self._sceneController)
            MacroSceneManager::Instance().Load(self._sceneController);
    });
}

void GameLoadingWindow::CloseAndShowScene(float wait)
{
    if (_showingOpenAnim || !_initSceneFinish)
        return;
    AfterSeconds(wait, [](UIWindow& window) {
        auto& self = static_cast<GameLoadingWindow&>(window);
        if (Engine::Animator* animator = self.curRandomAni.Get())
            animator->SetTrigger("close");
        self.AfterSeconds(self.GetHideAniTime(), [](UIWindow& closed) {
            auto& done = static_cast<GameLoadingWindow&>(closed);
            // The move empties _sceneController, so the scene is shown once, and the local pointer
            // keeps the controller alive through ShowScene even if that starts another change.
            if (std::shared_ptr<BaseSceneController> scene = std::move(done._sceneController))
                scene->ShowScene();
        });
    });
}

void GameLoadingWindow::ChangeScene(ChangeSceneType type, const std::string& sceneName, std::any data)
{
    UIManager::ShowWindow(
        UIWindows::GameLoadingWindow, LoadingArg { true, type, std::move(data), sceneName });
}

// Show takes the same path with showUI false, so an Any2Game change still waits the opening time
// before it loads.
void GameLoadingWindow::ChangeSceneHidden(ChangeSceneType type, const std::string& sceneName, std::any data)
{
    UIManager::ShowWindow(
        UIWindows::GameLoadingWindow, LoadingArg { false, type, std::move(data), sceneName });
}

} // namespace HotfixModule
