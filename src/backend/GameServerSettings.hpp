#pragma once

#include "frame/runtime/SaveType.hpp"

#include <optional>
#include <string>

// Where the requests go: the server root the families put in front of their paths and the
// version address; and the save type, from the configuration unless the program chose one.
// State belongs to the current Runtime; main thread only.
class GameServerSettings final {
public:
    // The chosen server's root, or "None" while no server is chosen.
    static std::string HttpRootURL();
    // The chosen server's root; none while no server is chosen.
    static std::optional<std::string> ChosenServerURL();
    // The address of the version request; empty when none is set.
    static const std::string& VersionURL();

    // Plays in the network save type against the server whose version address is `versionURL`.
    static void UseNetwork(const std::string& versionURL);
    // The configuration's save type (GameManager), unless UseNetwork was called.
    static ::SaveType saveType();

    // A root the client may talk to: HTTPS, or plain HTTP to a loopback address (127.0.0.1,
    // localhost, [::1]).
    static bool IsAllowedRoot(const std::string& url);

private:
    std::optional<::SaveType> saveType_;
    std::string versionURL_;
};
