#include "frame/data/RequestInterfaceCatalog.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <string>

namespace GameDataModule {

bool RequestInterfaceCatalog::IsCallable(std::string_view className, std::string_view methodName)
{
    if (std::find(ClassNames.begin(), ClassNames.end(), className) == ClassNames.end()) {
        Engine::Debug::LogError("RequestInterfaceListData: refused class \"" + std::string(className)
            + "\": not a request family");
        return false;
    }
    if (methodName != SendReq && methodName != GetDefaultAck) {
        Engine::Debug::LogError("RequestInterfaceListData: refused operation \"" + std::string(methodName)
            + "\" of " + std::string(className));
        return false;
    }
    return true;
}

} // namespace GameDataModule
