// The backend service on its own: `gameserver [--port P] [--db FILE] [--tables DIR]`. Listens on
// 127.0.0.1 until it is interrupted.
#include "engine/core/Runtime.hpp"
#include "service/GameServer.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t stopping = 0;

void Stop(int)
{
    stopping = 1;
}

} // namespace

int main(int argc, char** argv)
{
    Service::GameServer::Options options;
    options.database = "backend.sqlite3";
    options.tables = Engine::ShippedAssetsDir() / "JsonData";
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: gameserver [--port P] [--db FILE] [--tables DIR]\n");
            return 2;
        }
        if (arg == "--port")
            port = std::atoi(argv[++i]);
        else if (arg == "--db")
            options.database = argv[++i];
        else if (arg == "--tables")
            options.tables = argv[++i];
        else {
            std::fprintf(stderr, "gameserver: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    try {
        Service::GameServer server(options);
        if (!server.Start(port)) {
            std::fprintf(stderr, "gameserver: cannot listen on 127.0.0.1:%d\n", port);
            return 1;
        }
        std::printf(
            "gameserver: %s (version address %s)\n", server.Root().c_str(), server.VersionUrl().c_str());
        std::fflush(stdout);
        std::signal(SIGINT, &Stop);
        std::signal(SIGTERM, &Stop);
        while (!stopping)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gameserver: %s\n", error.what());
        return 1;
    }
    return 0;
}
