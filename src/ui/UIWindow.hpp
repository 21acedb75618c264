#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "ui/UIView.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Engine::UI {
class CanvasScaler;
class GraphicRaycaster;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// A full-screen window, and through EnforceWindow every pop-up: its canvases draw with the
// interface camera; showing and hiding each run for the window's own time (real seconds, 0: at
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

    // The show and hide times in real seconds; 0 in the base.
    virtual float GetShowAniTime() { return 0.f; }
    virtual float GetHideAniTime() { return 0.f; }
    // Counts down the window's timed work; a window that overrides it calls this.
    void FrameUpdate() override;
    // Switches pointer input on the window's raycasters (the input shield).
    virtual void SetInteractiveState(bool isShow);
    // Registers a text that takes the colour of the level's difficulty (windows call it from
    // GetChild).
    void AddTextToChangeColorList(Engine::UI::Text* text);
    // Registered texts turn "#985523" for difficulty 1, "#7951B4" for 2 and "#B04348" for 3; any
    // other value leaves them as they are.
    void ChangeTextColorByDifficulty(int difficulty);
    // The texts' colours, then the images' skins of `difficulty`; the level-flow windows call it
    // with the level's difficulty when they are shown.
    void ChangeSkinByDifficulty(int difficulty);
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
    // Runs `work` on this window after `seconds` of real time (at once for 0), unless the window
    // has gone by then. The window's own frames count the time, so a scene change or a level
    // restart (which stop every routine) cannot leave a window half shown or half hidden.
    void AfterSeconds(float seconds, std::function<void(UIWindow&)> work);

    // The window's animator (its show and hide set the triggers "open" and "close"), bound by
    // windows that animate; none in the base.
    Engine::ComponentRef<Engine::Animator> windowAni;

private:
    // Hands this window to the guides' hook `hook` by name ("HotfixModule.GuideManager").
    void CallGuides(const char* hook);

    Action OnShowAnimFinishEvent;
    Action OnHideAnimFinishEvent;
    std::vector<Engine::ComponentRef<Engine::UI::GraphicRaycaster>> _allGraphicRaycasterList;
    std::vector<Engine::ComponentRef<Engine::UI::Text>> allNeedChangeColorBuDifficultyList;
    Engine::ComponentRef<Engine::UI::CanvasScaler> _backScaler;
    struct Pending {
        float seconds;
        std::function<void(UIWindow&)> work;
    };
    std::vector<Pending> _pending;
    // Counts the shows, so a hide that ends after a later show leaves the window shown.
    unsigned _showCount = 0;
};

} // namespace HotfixModule
