#include "frame/localui/LocalEnforceNetReqErrorWindow.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/ui/Button.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/events/Native/NetReqErrorArgs.hpp"
#include "frame/localui/LocalUIManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/scene/MacroSceneManager.hpp"
#include "frame/startup/GameManager.hpp"

void LocalEnforceNetReqErrorWindow::Awake()
{
    if (auto* confirm = FindPart<Engine::UI::Button>("_ConfirmButton"))
        confirm->onClick().AddListener([this] { ConfirmBtnClick(); });
    if (auto* close = FindPart<Engine::UI::Button>("_CloseButton"))
        close->onClick().AddListener([this] { CloseBtnClick(); });
}

void LocalEnforceNetReqErrorWindow::Show(const std::any& data)
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideLoadingMask);
    if (const auto* args = std::any_cast<Native::NetReqErrorArgs>(&data)) {
        _confirmBtnAction = args->ConfirmBtnAction;
        _closeBtnAction = args->CloseBtnAction;
    } else if (data.has_value()) {
        LogManager::LogError("LocalEnforceNetReqErrorWindow: the data is not a NetReqErrorArgs");
    }
}

void LocalEnforceNetReqErrorWindow::ConfirmBtnClick()
{
    // Hiding destroys this window at the end of the frame; keep what is still needed.
    const auto confirm = _confirmBtnAction;
    LocalUIManager& windows = LocalUIManager::Instance();
    windows.HideLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::HideAllEnforceWindow);
    if (GameManager::Instance().IsAllStepExcuteFinish) {
        MacroSceneManager::Instance().Restart();
        windows.ShowLoadingWindow();
    } else if (confirm) {
        confirm();
    }
}

void LocalEnforceNetReqErrorWindow::CloseBtnClick()
{
    const auto close = _closeBtnAction;
    LocalUIManager::Instance().HideLocalWindow(LocalUIWindows::LocalEnforceNetReqErrorWindow);
    if (close)
        close();
}
