#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/LoadingArg.hpp"
#include "ui/UIWindow.hpp"

#include <memory>

namespace Engine::UI {
class Image;
}

class BaseSceneController;

namespace HotfixModule {

// The scene-transition window (UIWindows::GameLoadingWindow): makes the controller of the
// LoadingArg's scene by name and hands it the data; plays its opening (the clip
// "GuideLoadingWindow_open" of its "FirstAnimControl" animator), switches to the new controller,
// and once that reports its scene ready plays its closing ("GuideLoadingWindow_close"; a change to
// the main map first waits 0.3 s) and lets the scene show itself, which opens the scene's window
// over this one. Forces the resource bar away. Survives UIManager::Clear. Main thread only.
class GameLoadingWindow final : public UIWindow {
public:
    static constexpr float kGameToMainWait = 0.3f;

    GameLoadingWindow() { Permanent = true; }

    // `data`: a LoadingArg. Anything else, or a scene without a controller, is logged and
    // changes no scene.
    void Show(std::any data) override;
    float GetShowAniTime() override;
    float GetHideAniTime() override;

    // Opens this window for a change to `sceneName` with `data` for its controller.
    static void ChangeScene(ChangeSceneType type, const std::string& sceneName, std::any data = {});
    // The same without showing the window (a new player's direct entry into a level).
    static void ChangeSceneHidden(ChangeSceneType type, const std::string& sceneName, std::any data = {});

protected:
    void GetChild() override;

private:
    void OpenAndHandOver();
    void CloseAndShowScene(float wait);

    Engine::ComponentRef<Engine::UI::Image> progress;
    Engine::ComponentRef<Engine::Animator> curRandomAni;
    std::shared_ptr<BaseSceneController> _sceneController;
    ChangeSceneType _changeSceneType = ChangeSceneType::Any2Game;
    bool _showingOpenAnim = false;
    bool _initSceneFinish = false;
};

} // namespace HotfixModule
