#include "frame/bundles/BundleCache.hpp"

#include "engine/io/Files.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/bundles/BundleChecksum.hpp"
#include "frame/bundles/BundleName.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>
#include <memory>

namespace {

bool IsNetworkAddress(std::string_view address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

// Cancels the transfer when the routine holding it is stopped before the answer came.
struct PendingTransfer final {
    Engine::HttpClient& client;
    Engine::HttpClient::RequestId id;
    ~PendingTransfer() { client.Cancel(id); }
};

} // namespace

BundleCache::BundleCache(std::filesystem::path root)
    : root_(std::move(root))
{
}

std::optional<std::filesystem::path> BundleCache::PathOf(std::string_view name, std::string_view hash) const
{
    if (!BundleName::IsValid(name) || !BundleChecksum::IsHashText(hash)) {
        LogManager::LogError(
            "Refused bundle cache entry \"" + std::string(name) + "\" / \"" + std::string(hash) + "\"");
        return std::nullopt;
    }
    return root_ / std::string(name) / std::string(hash) / "__data";
}

Engine::Routine BundleCache::Download(Request request, std::string& error) const
{
    const std::optional<std::filesystem::path> path = PathOf(request.name, request.hash);
    if (!path) {
        error = "the bundle name or hash cannot be a cache path";
        co_return;
    }
    // A cached file is trusted only against something that names its content.
    const bool named = request.hash != BundleChecksum::kZeroHash || request.crc != 0;
    if (named) {
        std::optional<std::string> cached = Engine::Files::ReadText(*path);
        if (cached && BundleChecksum::Matches(*cached, request.hash, request.crc))
            co_return;
    }
    std::optional<std::string> bytes;
    Engine::Routine fetch = Fetch(request, bytes, error);
    co_await std::move(fetch);
    if (!bytes)
        co_return;
    if (!BundleChecksum::Matches(*bytes, request.hash, request.crc)) {
        error = "the bundle does not match its hash or CRC";
        co_return;
    }
    if (!Engine::Files::CreateFolder(path->parent_path()) || !Engine::Files::WriteTextAtomic(*path, *bytes))
        error = "the bundle cannot be written to " + path->string();
}

Engine::Routine BundleCache::Fetch(
    const Request& request, std::optional<std::string>& bytes, std::string& error)
{
    if (!IsNetworkAddress(request.address)) {
        // Answer on a later frame, as the network does.
        co_await Engine::NextFrame();
        bytes = Engine::Files::ReadText(request.address);
        if (!bytes)
            error = "cannot read " + request.address;
        co_return;
    }
    auto reply = std::make_shared<std::optional<Engine::HttpResponse>>();
    Engine::HttpRequest http;
    http.url = request.address;
    http.timeoutSeconds = request.timeoutSeconds;
    http.maxBodyBytes = kMaxBundleBytes;
    Engine::HttpClient& client = Engine::HttpClient::Instance();
    PendingTransfer transfer { client,
        client.Send(std::move(http), [reply](const Engine::HttpResponse& r) { *reply = r; }) };
    while (!reply->has_value()) {
        if (request.onProgress)
            if (const auto progress = client.TransferProgress(transfer.id);
                progress && progress->expected && *progress->expected > 0)
                request.onProgress(std::min(
                    1.f, static_cast<float>(progress->received) / static_cast<float>(*progress->expected)));
        // A named awaiter: g++ 12 may destroy a temporary one of a looping co_await twice.
        auto frame = Engine::NextFrame();
        co_await frame;
    }
    const Engine::HttpResponse& response = **reply;
    if (!response.Ok()) {
        error = response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
        co_return;
    }
    bytes = response.body;
}
