#include "engine/platform/Launcher.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine::Platform {

Launcher& Launcher::Instance()
{
    return Service<Launcher>();
}

bool Launcher::StartView(const std::string& url, const std::string& package)
{
    if (!IsInstalled(package))
        return false;
    record_.Write({ { "view", url }, { "package", package } });
    return true;
}

void Launcher::OpenURL(const std::string& url)
{
    record_.Write({ { "view", url }, { "package", "browser" } });
}

} // namespace Engine::Platform
