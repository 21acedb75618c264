#include "app/EmbeddedBackend.hpp"

#include "backend/GameServerSettings.hpp"
#include "backend/SocialLoginManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/io/DataFolders.hpp"
#include "service/GameServer.hpp"

#include <filesystem>

namespace App {

EmbeddedBackend::EmbeddedBackend() = default;

EmbeddedBackend::~EmbeddedBackend() = default;

bool EmbeddedBackend::Start(const std::string& server, std::string& error)
{
    if (server == "local")
        return true;
    if (!server.empty()) {
        if (!GameServerSettings::IsAllowedRoot(server)) {
            error = "--server: not an https:// root (plain http:// only on this machine): " + server;
            return false;
        }
        std::string root = server;
        while (!root.empty() && root.back() == '/')
            root.pop_back();
        GameServerSettings::UseNetwork(root + Service::GameServer::kVersionPath);
        return true;
    }
    try {
        const std::filesystem::path data = Engine::DataFolders::Instance().PersistentDataPath();
        std::filesystem::create_directories(data);
        Service::GameServer::Options options;
        options.database = data / "backend.sqlite3";
        options.tables = Engine::Runtime::Current().Options().assetsDir / "JsonData";
        options.socialLoginKey = SocialLoginSettings::Load().TokenKey;
        server_ = std::make_unique<Service::GameServer>(std::move(options));
        if (!server_->Start())
            throw std::runtime_error("cannot listen on 127.0.0.1");
    } catch (const std::exception& failure) {
        Engine::Debug::LogError(std::string("The embedded backend does not start (") + failure.what()
            + "); progress stays on the device");
        server_.reset();
        return true;
    }
    Engine::Debug::Log("The embedded backend listens on 127.0.0.1:" + std::to_string(server_->Port()));
    GameServerSettings::UseNetwork(server_->VersionUrl());
    return true;
}

} // namespace App
