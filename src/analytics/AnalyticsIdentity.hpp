#pragma once

#include <string>

// The player's identity as the outside analytics services see it: a pseudonym derived from the
// game's own random device identity (the first 32 hexadecimal digits of a SHA-256), stable across
// runs but useless as the account's login key, which never leaves the game.
class AnalyticsIdentity final {
public:
    AnalyticsIdentity() = delete;

    static std::string Id();
    // The pseudonym of `machineCode`.
    static std::string Of(const std::string& machineCode);
};
