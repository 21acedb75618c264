#include "engine/core/Runtime.hpp"

#include <cstdlib>

namespace Engine {

// Defined for this file alone, so that no other object depends on where the tree was checked out.
std::filesystem::path ShippedAssetsDir()
{
    return GAME_ASSETS_DIR;
}
namespace {
Runtime* current = nullptr;

std::filesystem::path DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "match3";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/match3";
    return std::filesystem::temp_directory_path() / "match3";
}
} // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options))
{
    assert(current == nullptr && "only one Runtime may exist at a time");
    if (options_.dataDir.empty())
        options_.dataDir = DefaultDataDir();
    if (options_.cacheDir.empty())
        options_.cacheDir = options_.dataDir / "cache";
    current = this;
}

Runtime::~Runtime()
{
    // Later services may depend on earlier ones: destroy in reverse order of creation.
    while (!owned_.empty()) {
        std::unique_ptr<Holder> last = std::move(owned_.back());
        owned_.pop_back();
        std::erase_if(services_, [&](const auto& entry) { return entry.second.holder == last.get(); });
        last.reset();
    }
    services_.clear();
    current = nullptr;
}

Runtime& Runtime::Current()
{
    assert(current != nullptr && "no Runtime exists");
    return *current;
}

bool Runtime::Exists()
{
    return current != nullptr;
}

} // namespace Engine
