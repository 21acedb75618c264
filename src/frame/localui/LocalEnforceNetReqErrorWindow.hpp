#pragma once

#include "frame/localui/LocalBaseWindow.hpp"

#include <functional>

// The network-error window (LocalUIWindows::LocalEnforceNetReqErrorWindow): a retry while the
// start-up chain has not passed StartGame, a restart of the game after it. Its texts are the
// template's own.
class LocalEnforceNetReqErrorWindow final : public LocalBaseWindow {
public:
    // `data`: a Native::NetReqErrorArgs, whose two actions the window keeps. Sends HideLoadingMask:
    // the request the window reports no longer holds the mask.
    void Show(const std::any& data) override;

    // Closes the window and every pop-up (HideAllEnforceWindow); then, once start-up has passed
    // StartGame, restarts the game through the restart chain with the loading window shown again,
    // otherwise runs the confirm action.
    void ConfirmBtnClick();
    // Closes the window, then runs the close action.
    void CloseBtnClick();

protected:
    // Finds "_ConfirmButton" and "_CloseButton" and binds them.
    void Awake() override;

private:
    std::function<void()> _confirmBtnAction;
    std::function<void()> _closeBtnAction;
};
