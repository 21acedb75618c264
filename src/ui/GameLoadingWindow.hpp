#pragma once

#include "ui/LoadingArg.hpp"
#include "ui/UIWindow.hpp"

namespace HotfixModule {

// The scene-transition window (UIWindows::GameLoadingWindow): makes the controller of the
// LoadingArg's scene by name, hands it the data and switches to it; the new scene opens its own
// window over this one when it is ready. Survives UIManager::Clear. Main thread only.
class GameLoadingWindow final : public UIWindow {
public:
    GameLoadingWindow() { Permanent = true; }

    // `data`: a LoadingArg; anything else is logged and changes nothing.
    void Show(std::any data) override;

    // Opens this window for a change to `sceneName` with `data` for its controller.
    static void ChangeScene(ChangeSceneType type, const std::string& sceneName, std::any data = {});
};

} // namespace HotfixModule
