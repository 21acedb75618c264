/*
 * Hands out the device identity from UUIDToolExtern and, while the watch is on, filters short
 * changes of reachability. Update compares the device's present state with currentNetworkStatus,
 * counts differing frames in times and calls ChangeNetworkStatus once a threshold is met. That
 * call makes the state just read the new baseline, so counting starts afresh from it.
 */
#include "backend/SDKManager.hpp"

#include "backend/UUIDToolExtern.hpp"
#include "frame/runtime/LogManager.hpp"

void SDKManager::GetMachineCode(const MachineCodeAction& callBack)
{
    auto& self = Instance();
    self.GetMachineCodeCallBack = callBack;
    self.MachineCode = DeviceIdentity();
    LogManager::Log("MAC地址 == (the device identity, not logged)");
    if (callBack)
        callBack(self.MachineCode);
}

std::string SDKManager::DeviceIdentity()
{
    return UUIDToolExtern::GetMacAddress();
}

void SDKManager::Login(const std::function<void()>& /*callBack*/) { }

void SDKManager::GetUUIDCallBack(const std::string& str)
{
    LogManager::Log("UUID == (not logged)");
    MachineCode = str;
    // The kept action is not cleared after a run, so it runs again for each identifier that
    // arrives here.
    if (GetMachineCodeCallBack)
        GetMachineCodeCallBack(str);
}

SDKManager::Reachability SDKManager::GetCurrentNetwork()
{
    return Engine::Platform::Device::Instance().Reachability();
}

bool SDKManager::CheckNetworkConnected()
{
    return GetCurrentNetwork() != Reachability::NotReachable;
}

void SDKManager::Update()
{
    if (!checkWifiStatus)
        return;
    // A matching frame leaves times as it is, so differing frames add up across short returns: 15,
    // a return, then 5 more make 20.
    if (GetCurrentNetwork() == currentNetworkStatus)
        return;
    ++times;
    const Reachability now = GetCurrentNetwork();
    // At the default of 120 this strict test first passes on the 121st differing frame; the
    // carrier branch uses >= and passes on the 120th.
    if (currentNetworkStatus == Reachability::ReachableViaLocalAreaNetwork && times > lostTransitionRange) {
        if (now == Reachability::NotReachable) {
            LogManager::Log("丢失网络连接");
            ChangeNetworkStatus(NetworkStatusChange::WifiToNone);
        } else if (now == Reachability::ReachableViaCarrierDataNetwork) {
            LogManager::Log("丢失Wifi");
            ChangeNetworkStatus(NetworkStatusChange::WifiToCarrier);
        }
    }
    // A change confirmed above has set times back to 0, so with positive ranges no second change
    // follows in the same frame.
    if (currentNetworkStatus == Reachability::ReachableViaCarrierDataNetwork) {
        if (now == Reachability::ReachableViaLocalAreaNetwork && times >= connectTransitionRange) {
            LogManager::Log("切换到Wifi");
            ChangeNetworkStatus(NetworkStatusChange::CarrierToWifi);
        } else if (now == Reachability::NotReachable && times >= lostTransitionRange) {
            LogManager::Log("丢失网络连接");
            ChangeNetworkStatus(NetworkStatusChange::CarrierToNone);
        }
    }
    if (currentNetworkStatus == Reachability::NotReachable && times > connectTransitionRange) {
        if (now == Reachability::ReachableViaCarrierDataNetwork) {
            LogManager::Log("使用4g播放");
            ChangeNetworkStatus(NetworkStatusChange::NoneToCarrier);
        } else if (now == Reachability::ReachableViaLocalAreaNetwork) {
            LogManager::Log("使用Wifi播放");
            ChangeNetworkStatus(NetworkStatusChange::NoneToWifi);
        }
    }
}

void SDKManager::ChangeNetworkStatus(NetworkStatusChange changeType)
{
    times = 0;
    currentNetworkStatus = GetCurrentNetwork();
    LogManager::Log(std::string("Confirm New NetworkStatus: ")
        + Engine::Platform::ReachabilityName(currentNetworkStatus));
    // Loops over a copy, so a handler may add or remove handlers without invalidating the
    // iteration.
    for (const auto& handler : std::vector(NetWorkChangeNotify))
        if (handler)
            handler(changeType);
}
