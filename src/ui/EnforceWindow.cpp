#include "ui/EnforceWindow.hpp"

#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "ui/UIManager.hpp"

namespace HotfixModule {

void EnforceWindow::Show(std::any data)
{
    UIWindow::Show(std::move(data));
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::EnforceWindowShow, WindowName);
}

void EnforceWindow::Hide()
{
    UIWindow::Hide();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::EnforceWindowHide, WindowName);
}

std::optional<EnforceWindows> EnforceWindow::WindowKey() const
{
    return MatchCore::EnumParse<EnforceWindows>(WindowName);
}

void EnforceWindow::CloseSelfWindow()
{
    if (const auto key = WindowKey())
        UIManager::HideEnforceWindow(*key);
    else
        Hide();
}

void EnforceWindow::DoSomethingAfterCloseWindow(Action doAction)
{
    CloseSelfWindow();
    AfterSeconds(GetHideAniTime(), [doAction = std::move(doAction)](UIWindow&) {
        if (doAction)
            doAction();
    });
}

} // namespace HotfixModule
