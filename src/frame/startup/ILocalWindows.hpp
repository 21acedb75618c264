#pragma once

#include <any>

// The local windows (LocalUIManager and the loading window) as the start-up chain uses them.
enum class LocalUIWindows {
    LocalEnforceWindow = 0,
    LocalEnforceNetReqErrorWindow = 1,
    ChooseProgressWindow = 2
};

// The windows' side registers its implementation at start-up (ServiceSlot<ILocalWindows>); the
// loading stages follow the chain through its game events, not through this. Main thread only.
class ILocalWindows {
public:
    virtual ~ILocalWindows() = default;

    // LocalUIManager.Init: finds the interface root and creates the loading window.
    virtual void Init() = 0;
    // LoadingWindow.StartLoading: shows the loading and processing parts.
    virtual void StartLoading() = 0;
    // LocalUIManager.ShowLocalWindow: opens the window of that kind with `data` (for the
    // network-error window a Native::NetReqErrorArgs), replacing one of the same kind.
    virtual void ShowLocalWindow(LocalUIWindows windowKey, std::any data) = 0;
    // LocalUIManager.HideLocalWindow: closes the open window of that kind, if any.
    virtual void HideLocalWindow(LocalUIWindows /*windowKey*/) { }
};
