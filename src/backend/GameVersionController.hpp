#pragma once

#include "backend/GameVersionInfo.hpp"

#include <any>
#include <functional>
#include <optional>

// Learns which client versions are accepted and which servers exist, then picks this client's
// server. The first answer wins. State belongs to the current Runtime; main thread only.
class GameVersionController final {
public:
    using Action = std::function<void()>;

    static constexpr const char* ClientVersion = "1";

    // Keeps the actions, listens for GetVersionInfoEventAck (once per run) and asks for the answer.
    // On success `initFinishAction` runs once; a failed check or an unknown client version opens
    // the forced-update window instead.
    static void Init(Action initFinishAction, Action initFailedAction, Action enforceUpdateAction);
    static void GetVersionInfo();
    // The choice: the answer's record for ClientVersion and the server it names.
    static void ProcessVersionInfo(const GameVersionInfoCallBackArgs& args);

    static const std::optional<::GameVersionInfo>& VersionInfo();
    static const std::optional<::ServerInfo>& ServerInfo();
    // True: the forced-update text; false: the bad-network text.
    static bool LocalEnforceStatus();

private:
    static void GetVersionInfoAck(const std::any& message);
    static void ShowEnforceWindow(bool forcedUpdate);

    std::optional<::GameVersionInfo> versionInfo_;
    std::optional<::ServerInfo> serverInfo_;
    Action _initFinishAction;
    Action _initFailedAction;
    Action _enforceUpdateAction;
    bool localEnforceStatus_ = false;
    bool _geted = false;
    bool listening_ = false;
};
