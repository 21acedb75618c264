#pragma once

#include "engine/services/ServiceRecord.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform {

// What a social login hands back: whose account signed in, and the proof of it.
struct AccessToken {
    std::string UserId;
    // Secret: the proof the backend checks. Never logged, shown or stored.
    std::string TokenString;
    std::vector<std::string> Permissions;
    std::int64_t ExpirationTime = 0; // milliseconds since 1970 UTC
    std::string GraphDomain;
    std::int64_t LastRefresh = 0; // milliseconds since 1970 UTC
};

struct SocialLoginResult {
    // None: the player cancelled or no account signed in.
    std::optional<AccessToken> Token;
};

// Our stand-in for the social login service. The account that signs in on this desktop is set by
// SetAccount (none: every login is cancelled). Its tokens are "EXPIRY.MAC": an HMAC-SHA256 under
// the provider's signing key of the user id and the expiry, so a backend holding the key can check
// that a login really happened (VerifyToken). Calls are recorded in "social_login.jsonl" of the data
// folder, never with a token. A Runtime service; main thread only.
class SocialLogin final {
public:
    using InitCallback = std::function<void()>;
    using LoginCallback = std::function<void(const SocialLoginResult&)>;

    static constexpr std::int64_t kTokenLifetimeMs = 60 * 60 * 1000;

    static SocialLogin& Instance();

    bool IsInitialized() const { return initialized_; }
    // Initialises the service and runs `onInitComplete` at once.
    void Init(const InitCallback& onInitComplete);
    bool IsLoggedIn() const { return loggedIn_.has_value(); }
    // Tells the service the application was activated.
    void ActivateApp();
    // Signs the configured account in with `permissions` and hands the result to `callback` at
    // once; an uninitialised service or no account gives a result without a token.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, const LoginCallback& callback);

    void SetAccount(std::optional<std::string> userId) { account_ = std::move(userId); }
    void SetSigningKey(std::string key) { signingKey_ = std::move(key); }
    // Milliseconds since 1970 UTC; the system clock unless a test sets one.
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    static std::string SignToken(const std::string& key, const std::string& userId, std::int64_t expiry);
    // True when `token` was signed with `key` for `userId` and has not expired at `nowMs`.
    static bool VerifyToken(
        const std::string& key, const std::string& userId, const std::string& token, std::int64_t nowMs);

private:
    std::int64_t Now() const;

    bool initialized_ = false;
    std::optional<AccessToken> loggedIn_;
    std::optional<std::string> account_;
    std::string signingKey_;
    std::function<std::int64_t()> clock_;
    Services::ServiceRecord record_ { "social_login.jsonl" };
};

} // namespace Engine::Platform
