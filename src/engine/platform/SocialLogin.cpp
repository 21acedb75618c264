#include "engine/platform/SocialLogin.hpp"

#include "engine/core/Runtime.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <chrono>

namespace Engine::Platform {

SocialLogin& SocialLogin::Instance()
{
    return Service<SocialLogin>();
}

void SocialLogin::Init(const InitCallback& onInitComplete)
{
    initialized_ = true;
    record_.Write({ { "call", "Init" } });
    if (onInitComplete)
        onInitComplete();
}

void SocialLogin::ActivateApp()
{
    record_.Write({ { "call", "ActivateApp" } });
}

void SocialLogin::LogInWithReadPermissions(
    const std::vector<std::string>& permissions, const LoginCallback& callback)
{
    SocialLoginResult result;
    if (initialized_ && account_ && !account_->empty() && !signingKey_.empty()) {
        AccessToken token;
        token.UserId = *account_;
        token.Permissions = permissions;
        token.LastRefresh = Now();
        token.ExpirationTime = token.LastRefresh + kTokenLifetimeMs;
        token.GraphDomain = "desktop";
        token.TokenString = SignToken(signingKey_, token.UserId, token.ExpirationTime);
        loggedIn_ = token;
        result.Token = std::move(token);
    }
    record_.Write({ { "call", "LogInWithReadPermissions" }, { "permissions", permissions },
        { "loggedIn", result.Token.has_value() } });
    if (callback)
        callback(result);
}

std::string SocialLogin::SignToken(const std::string& key, const std::string& userId, std::int64_t expiry)
{
    const std::string expiryText = std::to_string(expiry);
    const std::string message = userId + "." + expiryText;
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac {};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
        reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += "0123456789abcdef"[mac[i] >> 4];
        hex += "0123456789abcdef"[mac[i] & 0xF];
    }
    return expiryText + "." + hex;
}

bool SocialLogin::VerifyToken(
    const std::string& key, const std::string& userId, const std::string& token, std::int64_t nowMs)
{
    if (key.empty() || userId.empty())
        return false;
    const auto dot = token.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 18)
        return false;
    std::int64_t expiry = 0;
    for (std::size_t i = 0; i < dot; ++i) {
        if (token[i] < '0' || token[i] > '9')
            return false;
        expiry = expiry * 10 + (token[i] - '0');
    }
    if (expiry <= nowMs)
        return false;
    const std::string expected = SignToken(key, userId, expiry);
    return expected.size() == token.size() && CRYPTO_memcmp(expected.data(), token.data(), token.size()) == 0;
}

std::int64_t SocialLogin::Now() const
{
    if (clock_)
        return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace Engine::Platform
