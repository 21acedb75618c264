#include "engine/core/Runtime.hpp"

#include <atomic>
#include <cstdlib>

namespace Engine {

// Defined for this file alone, so that no other object depends on where the tree was checked out.
std::filesystem::path ShippedAssetsDir()
{
    return GAME_ASSETS_DIR;
}
Runtime* Runtime::current_ = nullptr;

namespace {
std::atomic<std::size_t> nextSlot { 0 };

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
    assert(current_ == nullptr && "only one Runtime may exist at a time");
    if (options_.dataDir.empty())
        options_.dataDir = DefaultDataDir();
    if (options_.cacheDir.empty())
        options_.cacheDir = options_.dataDir / "cache";
    current_ = this;
}

std::size_t Runtime::NextSlot()
{
    return nextSlot.fetch_add(1, std::memory_order_relaxed);
}

Runtime::~Runtime()
{
    // Later services may depend on earlier ones: destroy in reverse order of creation.
    while (!owned_.empty()) {
        std::unique_ptr<Holder> last = std::move(owned_.back());
        owned_.pop_back();
        services_[last->slot] = nullptr;
        last.reset();
    }
    services_.clear();
    current_ = nullptr;
}

} // namespace Engine
