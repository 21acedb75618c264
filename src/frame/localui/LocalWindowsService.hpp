#pragma once

#include "frame/startup/ILocalWindows.hpp"

// The local windows as the start-up chain and the services that fail reach them: LocalUIManager
// behind ILocalWindows. Main thread only.
class LocalWindowsService final : public ILocalWindows {
public:
    // Installs a LocalWindowsService in ServiceSlot<ILocalWindows>. Called once at launch.
    static void Register();

    void Init() override;
    void StartLoading() override;
    void ShowLocalWindow(LocalUIWindows windowKey, std::any data) override;
    void HideLocalWindow(LocalUIWindows windowKey) override;
};
