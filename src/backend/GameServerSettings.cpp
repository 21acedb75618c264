#include "backend/GameServerSettings.hpp"

#include "backend/GameVersionController.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/runtime/EventsManager.hpp"
#include "frame/startup/GameManager.hpp"

namespace {

GameServerSettings& State()
{
    return Engine::Service<GameServerSettings>();
}

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

} // namespace

std::string GameServerSettings::HttpRootURL()
{
    return ChosenServerURL().value_or("None");
}

std::optional<std::string> GameServerSettings::ChosenServerURL()
{
    const auto& server = GameVersionController::ServerInfo();
    if (!server)
        return std::nullopt;
    return server->serverURL;
}

const std::string& GameServerSettings::VersionURL()
{
    return State().versionURL_;
}

void GameServerSettings::UseNetwork(const std::string& versionURL)
{
    State().saveType_ = ::SaveType::Network;
    State().versionURL_ = versionURL;
    EventsManager::Choose(::SaveType::Network);
}

::SaveType GameServerSettings::saveType()
{
    if (const auto chosen = State().saveType_)
        return *chosen;
    return GameManager::Instance().Settings().saveType;
}

bool GameServerSettings::IsAllowedRoot(const std::string& url)
{
    if (StartsWith(url, "https://"))
        return url.size() > 8;
    for (const char* host : { "http://127.0.0.1", "http://localhost", "http://[::1]" }) {
        if (!StartsWith(url, host))
            continue;
        const std::size_t end = std::string(host).size();
        if (url.size() == end || url[end] == ':' || url[end] == '/')
            return true;
    }
    return false;
}
