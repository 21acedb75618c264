#pragma once

#include <functional>
#include <string>

// The device's identity for the automatic login. The identifier is made once and kept in the
// preference "UserID", which a preference wipe at start leaves in place. Main thread only.
class SDKManager final {
public:
    using GetMachineCodeCallBack = std::function<void(const std::string&)>;

    // Logs "MAC地址 == " with the identifier and hands it to `callBack` at once.
    static void GetMachineCode(const GetMachineCodeCallBack& callBack);
    // The identifier, made (16 random hexadecimal digits) and stored when the device has none.
    static std::string MachineCode();
    // Whether the device can reach a network. The desktop stand-in is always reachable unless
    // switched off (SetNetworkReachable), as a test does to play a device without a network.
    static bool CheckNetworkConnected();
    static void SetNetworkReachable(bool reachable);

    static constexpr const char* kIdentityKey = "UserID";

private:
    bool unreachable_ = false;
};
