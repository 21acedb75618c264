#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "ui/UIView.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class CanvasScaler;
class GraphicRaycaster;
} // namespace Engine::UI

namespace HotfixModule {

// A full-screen window, and through EnforceWindow every pop-up: its canvases draw with the
// interface camera; showing and hiding each run for the window's own time (game seconds, 0: at
// once) before their finish work. A window stays active for its whole hide time. Main thread only.
class UIWindow : public UIView {
public:
    using Action = std::function<void()>;

    // The window enumeration's member name, set by the interface manager after loading.
    std::string WindowName;

    // Makes the window visible and starts its show time; a hide still running is called off.
    void Show(std::any data) override;
    // Starts the hide time; the window goes inactive when it ends.
    void Hide() override;

    // One-shot listeners of the end of the next show or hide.
    void AddShowAnimFinishListener(Action action);
    void AddHideAnimFinishListener(Action action);
    void ClearListener();

    // The show and hide times in game seconds; 0 in the base.
    virtual float GetShowAniTime() { return 0.f; }
    virtual float GetHideAniTime() { return 0.f; }
    // Switches pointer input on the window's raycasters (the input shield).
    virtual void SetInteractiveState(bool isShow);
    // Background adaptation: the scaler of "BackCanvas" matches the height on a screen taller
    // than 16:9, the width otherwise. Run when the window is loaded.
    void SetBGAdapt(Engine::Vector2 screenSize);

protected:
    // Finds the canvases "BackCanvas", "MiddleCanvas" and "FrontCanvas" (each may be absent), lets
    // them draw with the interface camera and collects the raycasters.
    void GetChild() override;
    // Runs OnShowAnimFinish after GetShowAniTime (at once for 0).
    virtual void DoShowAnimation();
    virtual void DoHideAnimation();
    // The end of the show: runs and drops the show listener.
    virtual void OnShowAnimFinish();
    // The end of the hide: deactivates the window, then runs and drops the hide listener.
    virtual void OnHideAnimFinish();
    // Runs `work` on this window after `seconds` of game time (at once for 0), unless the window
    // has gone by then.
    void AfterSeconds(float seconds, std::function<void(UIWindow&)> work);

private:
    Action OnShowAnimFinishEvent;
    Action OnHideAnimFinishEvent;
    std::vector<Engine::ComponentRef<Engine::UI::GraphicRaycaster>> _allGraphicRaycasterList;
    Engine::ComponentRef<Engine::UI::CanvasScaler> _backScaler;
    // Counts the shows, so a hide that ends after a later show leaves the window shown.
    unsigned _showCount = 0;
};

} // namespace HotfixModule
