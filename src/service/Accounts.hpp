#pragma once

#include "service/AccountBinding.hpp"
#include "service/Database.hpp"
#include "service/ServiceTables.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace Service {

// A request the rules turn down: the reply's code and message.
struct Refused : std::runtime_error {
    Refused(int code, const std::string& message)
        : std::runtime_error(message)
        , code(code)
    {
    }
    int code;
};

// The rules of the backend over its store: one call per endpoint, each answering the reply's
// `data` object or throwing Refused. A state-changing call runs in one transaction.
class Accounts final {
public:
    using Query = std::map<std::string, std::string>;
    using Clock = std::function<std::int64_t()>; // milliseconds since 1970 UTC

    // `socialLoginKey`: the social login provider's signing key; empty refuses binding.
    Accounts(Database& database, const ServiceTables& tables, Clock now, std::string socialLoginKey = {});

    // The endpoint's path without its leading "/" ("base/finishLevel"); false when there is none.
    static bool Knows(const std::string& path);
    // Whether the endpoint changes an account (its replies are kept per request id).
    static bool ChangesState(const std::string& path);
    nlohmann::json Handle(const std::string& path, const Query& query);

private:
    struct User {
        std::string userId;
        std::int64_t diamond = 0, coin = 0, life = 0, star = 0, timestamp = 0, registerTs = 0, loginTs = 0;
    };
    User LoadUser(const std::string& userId);
    void SaveUser(const User& user);
    nlohmann::json UserJson(const User& user) const;
    nlohmann::json ItemsJson(const std::string& userId);
    nlohmann::json BuffsJson(const std::string& userId);
    nlohmann::json LevelJson(const std::string& userId, int levelId);
    nlohmann::json LevelsJson(const std::string& userId);
    void Regenerate(User& user);
    bool HasUnlimitedLife(const std::string& userId);
    void AddItem(const std::string& userId, int itemId, std::int64_t count);
    void Grant(User& user, int packageId);
    nlohmann::json GrantReply(const std::string& userId, bool withBuffs);

    // The activity endpoints (Accounts_Activity.cpp): the counters, and the four claims, each
    // granted only when the player's counters, dates and the shipped tables allow it.
    nlohmann::json ActivityDataJson(const std::string& userId);
    nlohmann::json ActivityClaim(const std::string& path, const Query& query, User& user);
    void UpdateActivity(const std::string& userId, const std::string& set, std::vector<SqlValue> params);

    Database& db_;
    const ServiceTables& tables_;
    Clock now_;
    AccountBinding binding_;
};

} // namespace Service
