#pragma once

#include "ui/UIConfig.hpp"
#include "ui/UIWindow.hpp"

#include <optional>

namespace HotfixModule {

// A pop-up: announces its showing and hiding (EnforceWindowShow, EnforceWindowHide with its
// name), opens and closes with the clips of its "FirstAnimControl" animator and closes itself
// through the interface manager. Main thread only.
class EnforceWindow : public UIWindow {
public:
    void Show(std::any data) override;
    void Hide() override;
    // The lengths of the clips "PopUi_open" and "PopUi_close" of the animator of
    // "FirstAnimControl"; 0 without one.
    float GetShowAniTime() override;
    float GetHideAniTime() override;

    // The EnforceWindows member named WindowName; none before the manager named the window.
    std::optional<EnforceWindows> WindowKey() const;
    // Closes this pop-up through UIManager::HideEnforceWindow.
    virtual void CloseSelfWindow();
    // Closes this pop-up, waits its hide time, then runs `doAction` (when given), so that what
    // follows starts after the close.
    virtual void DoSomethingAfterCloseWindow(Action doAction);

protected:
    // The base's, then the animator of "FirstAnimControl" and the panel "Panel" (both may be
    // absent).
    void GetChild() override;
    // The animated part pops in over the show time and shrinks away over the hide time.
    void DoShowAnimation() override;
    void DoHideAnimation() override;

    Engine::ObjectRef panel;
};

} // namespace HotfixModule
