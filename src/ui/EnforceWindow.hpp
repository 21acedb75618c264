#pragma once

#include "ui/UIConfig.hpp"
#include "ui/UIWindow.hpp"

#include <optional>

namespace HotfixModule {

// A pop-up: announces its showing and hiding (EnforceWindowShow, EnforceWindowHide with its
// name) and closes itself through the interface manager. Main thread only.
class EnforceWindow : public UIWindow {
public:
    void Show(std::any data) override;
    void Hide() override;

    // The EnforceWindows member named WindowName; none before the manager named the window.
    std::optional<EnforceWindows> WindowKey() const;
    // Closes this pop-up through UIManager::HideEnforceWindow.
    virtual void CloseSelfWindow();
    // Closes this pop-up, waits its hide time, then runs `doAction` (when given), so that what
    // follows starts after the close.
    virtual void DoSomethingAfterCloseWindow(Action doAction);
};

} // namespace HotfixModule
