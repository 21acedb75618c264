#pragma once

#include "engine/platform/Device.hpp"
#include "frame/runtime/MonoSingleton.hpp"

#include <functional>
#include <string>
#include <vector>

enum class NetworkStatusChange : int {
    WifiToCarrier = 0,
    CarrierToWifi = 1,
    WifiToNone = 2,
    CarrierToNone = 3,
    NoneToCarrier = 4,
    NoneToWifi = 5,
};

// Hands the device identity to the automatic login as the machine code, answers whether a network
// is reachable, and carries a frame-counting watch of reachability changes (off until
// StartCheckWifiStatus). A persistent manager on "MonoSingletons", made on first use; main thread only.
class SDKManager final : public MonoSingleton<SDKManager> {
public:
    using MachineCodeAction = std::function<void(const std::string&)>;
    using NetWorkChangeHandler = std::function<void(NetworkStatusChange)>;
    using Reachability = Engine::Platform::NetworkReachability;

    // Raised on a confirmed change of the watch.
    std::vector<NetWorkChangeHandler> NetWorkChangeNotify;
    bool checkWifiStatus = false;
    // Frames of a changed reachability before a gained connection (or carrier to local network) counts.
    int connectTransitionRange = 20;
    Reachability currentNetworkStatus = Reachability::NotReachable;
    // The caller's action of the last machine-code request.
    MachineCodeAction GetMachineCodeCallBack;
    // Frames of a changed reachability before a lost connection (or leaving the local network) counts.
    int lostTransitionRange = 120;
    // The last machine code handed out; empty before.
    std::string MachineCode;
    // Frames since the last confirmed change during which the reachability differed.
    int times = 0;

    // Keeps `callBack` and runs it at once with the device identity; the identity is not logged.
    static void GetMachineCode(const MachineCodeAction& callBack);
    // The device identity (UUIDToolExtern), made on first use.
    static std::string DeviceIdentity();
    // Does nothing: the machine code needs no sign-in.
    static void Login(const std::function<void()>& callBack);
    // An identifier handed over by a platform service: kept and passed to the kept action.
    void GetUUIDCallBack(const std::string& str);
    static Reachability GetCurrentNetwork();
    // True unless the device reports no reachability; asked before each send.
    static bool CheckNetworkConnected();
    void StartCheckWifiStatus() { checkWifiStatus = true; }
    void FinishCheckWifiStatus() { }
    // Confirms a change: restarts the count, reads the reachability again and tells the handlers.
    void ChangeNetworkStatus(NetworkStatusChange changeType);

    // The network watch, once a frame while checkWifiStatus is set.
    void Update() override;
};
