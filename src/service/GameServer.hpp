#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
class Request;
class Response;
} // namespace httplib

namespace Service {

class Accounts;
class Database;
class ServiceTables;

// A fault the tests switch on for one endpoint.
struct Fault {
    enum class Kind {
        None,
        Delay, // answer after `delay`
        CloseWithoutBody, // drop the connection before any body
        ServerError, // status 500 with a body
        MalformedBody, // status 200 with text that is not JSON
        Hold, // answer only once Release is called
    };
    Kind kind = Kind::None;
    std::chrono::milliseconds delay { 0 };
    // How many requests it applies to; -1 for all.
    int times = -1;
};

// The game's backend: every endpoint of the request families over HTTP on 127.0.0.1, replies in
// the envelope {"code", "message", "data"}, and the version endpoint with its bare answer whose
// server list points back here. State lives in SQLite. A state-changing request that carries the
// header "X-Request-Id" is applied once: a repeat of that id gets the first reply again.
class GameServer final {
public:
    struct Options {
        std::filesystem::path database = ":memory:";
        std::filesystem::path tables; // the game's JsonData folder
        std::function<std::int64_t()> clock; // milliseconds since 1970 UTC; empty for the system clock
        // The social login provider's signing key, which proves a binding; empty refuses binding.
        std::string socialLoginKey;
    };
    static constexpr const char* kVersionPath = "/brightnest/admin/getGameVersion";
    static constexpr const char* kRequestIdHeader = "X-Request-Id";

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free one) from a thread of its own. False when it cannot bind.
    bool Start(int port = 0);
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT/": the server root of the version answer.
    std::string Root() const;
    std::string VersionUrl() const;

    // Faults by endpoint path without its leading "/" ("base/finishLevel").
    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();
    // Lets the held requests of `path` answer.
    void Release(const std::string& path);
    // Requests that reached `path`, repeats included.
    int RequestCount(const std::string& path) const;
    // State-changing requests that came again with a request id already applied.
    int DuplicateCount() const;

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    void ServeVersion(httplib::Response& response) const;
    bool ApplyFault(const std::string& path, httplib::Response& response);

    Options options_;
    std::unique_ptr<ServiceTables> tables_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<Accounts> accounts_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    std::mutex applyMutex_; // a request id's check, apply and record happen as one
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> releases_;
    std::map<std::string, int> counts_;
    int duplicates_ = 0;
};

} // namespace Service
