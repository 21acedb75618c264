#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace Engine::Platform {

// How the device reaches a network, in the phone platform's numbering.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
const char* ReachabilityName(NetworkReachability reachability);

// Our stand-in for the phone's device services on the desktop: not Android, the product name
// that names per-application files, the private data folder, and the reachability, which the
// desktop reports as the local network unless a test sets it. A Runtime service; main thread only.
class Device final {
public:
    static Device& Instance();

    bool IsAndroid() const { return false; }
    // The application's product name ("Game" until the program sets its own).
    const std::string& ProductName() const { return productName_; }
    void SetProductName(std::string name) { productName_ = std::move(name); }
    // The application's persistent data folder, private to this user.
    std::filesystem::path PersistentDataPath() const;

    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

private:
    std::string productName_ = "Game";
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

} // namespace Engine::Platform
