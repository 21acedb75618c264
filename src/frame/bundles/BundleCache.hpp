#pragma once

#include "engine/routine/Routine.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The bundles on disk below one folder, one file per bundle name and content hash:
// "<root>/<name>/<hash>/__data". A new version of a bundle goes beside the old one, so a file in
// use is never overwritten. Main thread only.
class BundleCache final {
public:
    // One bundle to bring into the cache.
    struct Request {
        // "http://" or "https://" for the network; anything else is a path on this machine.
        std::string address;
        std::string name; // lowercase bundle name
        std::string hash; // 32 lowercase hexadecimal digits; the zero hash checks nothing
        std::uint32_t crc = 0; // 0 checks nothing
        double timeoutSeconds = 0; // of the network transfer; 0 = none
        // Each frame of a network transfer whose length is known: the share received, 0 to 1.
        std::function<void(float)> onProgress;
    };

    // The largest bundle taken from the network: a longer reply is aborted and nothing written.
    static constexpr std::size_t kMaxBundleBytes = 256u << 20;

    explicit BundleCache(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Where the bundle (name, hash) is kept, whether or not it is there. None, after an error
    // line, for a name that is not a plain bundle name or a hash that is not 32 hex digits.
    std::optional<std::filesystem::path> PathOf(std::string_view name, std::string_view hash) const;

    // A routine that brings the requested bundle into the cache and ends. A file already there
    // that matches a hash or CRC the request names is kept with no transfer; otherwise the
    // bytes are fetched, checked against the hash and CRC, and written atomically. `error` stays
    // empty on success and says what went wrong otherwise; it must outlive the routine (a local
    // of the routine that awaits this one). Stopping the routine cancels the transfer.
    Engine::Routine Download(Request request, std::string& error) const;

private:
    // The bytes at the request's address, or none with `error` set.
    static Engine::Routine Fetch(
        const Request& request, std::optional<std::string>& bytes, std::string& error);

    std::filesystem::path root_;
};
