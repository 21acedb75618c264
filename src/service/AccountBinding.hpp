#pragma once

#include "service/Database.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Service {

// The social-account endpoints: which user a social account belongs to, binding one to a user,
// the accounts bound to a user, and moving a device to the user that owns a social account. Binding
// and moving need the social login's proof: an access token for the social id, checked with the
// social login provider's signing key. Without a key both are refused (403).
class AccountBinding final {
public:
    using Query = std::map<std::string, std::string>;
    using Clock = std::function<std::int64_t()>; // milliseconds since 1970 UTC

    AccountBinding(Database& database, std::string socialLoginKey, Clock now);

    static bool Knows(const std::string& path);
    // The reply's `data`, or throws Refused. "auth/getUserIdBySdkId" answers a free social account
    // with the code 1.
    nlohmann::json Handle(const std::string& path, const Query& query);

private:
    void RequireProof(const Query& query);

    Database& db_;
    std::string socialLoginKey_;
    Clock now_;
};

} // namespace Service
