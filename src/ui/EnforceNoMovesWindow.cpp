/*
 * Starts the banner's own hide timer with its show animation, so no button closes it.
 */
#include "ui/EnforceNoMovesWindow.hpp"

#include "ui/UIManager.hpp"

namespace HotfixModule {

void EnforceNoMovesWindow::DoShowAnimation()
{
    EnforceWindow::DoShowAnimation();
    AfterSeconds(
        kShowTime, [](UIWindow&) { UIManager::HideEnforceWindow(EnforceWindows::EnforceNoMovesWindow); });
}

} // namespace HotfixModule
