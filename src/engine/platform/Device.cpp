#include "engine/platform/Device.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/io/DataFolders.hpp"

namespace Engine::Platform {

const char* ReachabilityName(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

Device& Device::Instance()
{
    return Service<Device>();
}

std::filesystem::path Device::PersistentDataPath() const
{
    return DataFolders::Instance().PersistentDataPath();
}

} // namespace Engine::Platform
