#include "frame/localui/LocalWindowsService.hpp"

#include "frame/localui/LocalUIManager.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <memory>

void LocalWindowsService::Register()
{
    ServiceSlot<ILocalWindows>::Register(std::make_shared<LocalWindowsService>());
}

void LocalWindowsService::Init()
{
    LocalUIManager::Instance().Init();
}

void LocalWindowsService::StartLoading()
{
    if (LoadingWindow* window = LocalUIManager::Instance().LoadingWindow.Get())
        window->StartLoading();
}

void LocalWindowsService::ShowLocalWindow(LocalUIWindows windowKey, std::any data)
{
    LocalUIManager::Instance().ShowLocalWindow(windowKey, std::move(data));
}

void LocalWindowsService::HideLocalWindow(LocalUIWindows windowKey)
{
    LocalUIManager::Instance().HideLocalWindow(windowKey);
}
