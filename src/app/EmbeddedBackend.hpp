#pragma once

#include <memory>
#include <string>

namespace Service {
class GameServer;
}

namespace App {

// Chooses the backend the game plays against (the --server option): by default our own service,
// started here on 127.0.0.1 with its store in the data folder; another server's root; or "local",
// the local save type. Lives as long as the run.
class EmbeddedBackend final {
public:
    EmbeddedBackend();
    ~EmbeddedBackend();

    // False (with `error` set) when the choice cannot be served: a root that is not HTTPS (nor
    // plain HTTP on this machine). A service that cannot start is logged and the game plays in
    // the local save type.
    bool Start(const std::string& server, std::string& error);

private:
    std::unique_ptr<Service::GameServer> server_;
};

} // namespace App
