#include "service/GameServer.hpp"

#include "service/Accounts.hpp"
#include "service/Database.hpp"
#include "service/ServiceTables.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <iostream>

namespace Service {
namespace {

std::int64_t SystemMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Envelope(int code, const std::string& message, const nlohmann::json& data)
{
    return nlohmann::json { { "code", code }, { "message", message }, { "data", data } }.dump();
}

} // namespace

GameServer::GameServer(Options options)
    : options_(std::move(options))
{
    if (!options_.clock)
        options_.clock = &SystemMilliseconds;
    tables_ = std::make_unique<ServiceTables>(options_.tables);
    database_ = std::make_unique<Database>(options_.database);
    database_->Execute(
        "CREATE TABLE IF NOT EXISTS replies (request_id TEXT PRIMARY KEY, path TEXT, body TEXT)");
    accounts_ = std::make_unique<Accounts>(*database_, *tables_, options_.clock, options_.socialLoginKey);
}

GameServer::~GameServer()
{
    Stop();
}

bool GameServer::Start(int port)
{
    if (server_)
        return true;
    server_ = std::make_unique<httplib::Server>();
    server_->set_keep_alive_max_count(1);
    auto handler
        = [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); };
    // A root ending in "/" in front of a path beginning with "/" doubles the slash: take both.
    server_->Get(R"(/+.*)", handler);
    server_->Post(R"(/+.*)", handler);
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        server_.reset();
        port_ = 0;
        return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return true;
}

void GameServer::Stop()
{
    if (!server_)
        return;
    {
        std::lock_guard lock(mutex_);
        faults_.clear();
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable())
        thread_.join();
    server_.reset();
}

std::string GameServer::Root() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::string GameServer::VersionUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + kVersionPath;
}

void GameServer::SetFault(const std::string& path, Fault fault)
{
    std::lock_guard lock(mutex_);
    faults_[path] = fault;
}

void GameServer::ClearFaults()
{
    {
        std::lock_guard lock(mutex_);
        faults_.clear();
    }
    released_.notify_all();
}

void GameServer::Release(const std::string& path)
{
    {
        std::lock_guard lock(mutex_);
        ++releases_[path];
    }
    released_.notify_all();
}

int GameServer::RequestCount(const std::string& path) const
{
    std::lock_guard lock(mutex_);
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

int GameServer::DuplicateCount() const
{
    std::lock_guard lock(mutex_);
    return duplicates_;
}

bool GameServer::ApplyFault(const std::string& path, httplib::Response& response)
{
    std::unique_lock lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end() || it->second.kind == Fault::Kind::None || it->second.times == 0)
        return false;
    Fault fault = it->second;
    if (it->second.times > 0)
        --it->second.times;
    switch (fault.kind) {
    case Fault::Kind::Delay:
        // Woken early only when the server stops or the faults are cleared.
        released_.wait_for(lock, fault.delay, [&] { return faults_.count(path) == 0; });
        return false;
    case Fault::Kind::Hold:
        released_.wait(lock, [&] { return releases_[path] > 0 || faults_.count(path) == 0; });
        if (releases_[path] > 0)
            --releases_[path];
        return false;
    case Fault::Kind::CloseWithoutBody:
        response.set_content_provider(
            16, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return true;
    case Fault::Kind::ServerError:
        response.status = 500;
        response.set_content(Envelope(500, "server error", nlohmann::json::object()), "application/json");
        return true;
    case Fault::Kind::MalformedBody:
        response.set_content("{\"code\": 200, \"data\": ", "application/json");
        return true;
    case Fault::Kind::None:
        break;
    }
    return false;
}

void GameServer::ServeVersion(httplib::Response& response) const
{
    const nlohmann::json answer = {
        { "GameVersionInfos",
            { { "1",
                { { "versionNumber", "1.0.0" }, { "serverType", 0 }, { "jsonVersion", 0 },
                    { "bundleVersion", 0 }, { "dllVersion", 0 } } } } },
        { "WhiteList", nlohmann::json::array() },
        { "ServerInfos",
            { { { "description", "embedded" }, { "serverURL", Root() }, { "assetsURL", "" } } } },
    };
    response.set_content(answer.dump(), "application/json");
}

void GameServer::Serve(const httplib::Request& request, httplib::Response& response)
{
    const std::size_t start = request.path.find_first_not_of('/');
    const std::string path = start == std::string::npos ? std::string() : request.path.substr(start);
    {
        std::lock_guard lock(mutex_);
        ++counts_[path];
    }
    if (ApplyFault(path, response))
        return;
    if ("/" + path == kVersionPath) {
        ServeVersion(response);
        return;
    }
    if (!Accounts::Knows(path)) {
        response.status = 404;
        response.set_content(Envelope(404, "no such endpoint", nlohmann::json::object()), "application/json");
        return;
    }
    const std::string requestId = request.get_header_value(kRequestIdHeader);
    const bool keep = Accounts::ChangesState(path) && !requestId.empty();
    std::unique_lock apply(applyMutex_, std::defer_lock);
    if (keep) {
        apply.lock();
        const auto rows = database_->Query("SELECT body FROM replies WHERE request_id = ?", { requestId });
        if (!rows.empty()) {
            {
                std::lock_guard lock(mutex_);
                ++duplicates_;
            }
            response.set_content(Database::Text(rows.front()[0]), "application/json");
            return;
        }
    }
    Accounts::Query query;
    for (const auto& [key, value] : request.params)
        query.emplace(key, value);
    std::string body;
    try {
        body = Envelope(200, "", accounts_->Handle(path, query));
    } catch (const Refused& refused) {
        body = Envelope(refused.code, refused.what(), nlohmann::json::object());
    } catch (const std::exception& error) {
        std::cerr << "gameserver: " << path << ": " << error.what() << "\n";
        response.status = 500;
        response.set_content(Envelope(500, "internal error", nlohmann::json::object()), "application/json");
        return;
    }
    if (keep)
        database_->Execute("INSERT OR IGNORE INTO replies (request_id, path, body) VALUES (?, ?, ?)",
            { requestId, path, body });
    response.set_content(body, "application/json");
}

} // namespace Service
