#pragma once

#include "backend/GameVersionInfo.hpp"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The accepted version answer, kept for the run.
struct GameVersionData final {
    std::map<std::string, GameVersionInfo> GameVersionInfos;
    std::vector<WhiteUserID> WhiteList;
    std::vector<ServerInfo> ServerInfos;

    static GameVersionData& Instance();
};

// Learns which client versions are accepted and which servers exist, then picks this client's
// server. The first answer wins. State belongs to the current Runtime; main thread only.
class GameVersionController final {
public:
    using Action = std::function<void()>;

    static constexpr const char* ClientVersion = "1";
    static constexpr const char* kClientVersionKey = "ClientVersion";

    // Keeps the actions, applies the client-version preference rule, listens for
    // GetVersionInfoEventAck (once per run) and asks for the answer. On success
    // `initFinishAction` runs once; a failed check or an unknown client version opens the
    // forced-update window instead. An answer that never comes is given up by the HTTP client's
    // time-out, which opens the network-error window with its try-again.
    static void Init(Action initFinishAction, Action initFailedAction, Action enforceUpdateAction);
    // A stored "ClientVersion" other than ClientVersion (or none) deletes every preference and
    // stores ClientVersion. The device identity is settled first, so it survives the wipe.
    static void ApplyClientVersionRule();
    static void GetVersionInfo();
    // The choice: the answer's record for ClientVersion and the server it names.
    static void ProcessVersionInfo(const GameVersionInfoCallBackArgs& args);

    static const std::optional<::GameVersionInfo>& VersionInfo();
    static const std::optional<::ServerInfo>& ServerInfo();
    // True: the forced-update text; false: the bad-network text.
    static bool LocalEnforceStatus();

    // Runs the failure action and opens the bad-network window.
    static void DownLoadFailed();
    // Logs "测试白名单下载完毕" and replaces the white list with the JSON array of texts `content`
    // (logged and left alone when it is not one).
    static void DownloadWhiteListSuccess(const std::string& content);
    static bool CheckWhiteList(const std::string& userId);
    static const std::vector<std::string>& WhiteList();

#ifndef NDEBUG
    // Developer switch, in debug builds only: takes server `serverType` of the accepted answer and
    // the packaged data (versions 0). False, with an error line, when no such server exists.
    static bool SetVersionByGM(int serverType);
#endif

private:
    static void GetVersionInfoAck(const std::any& message);
    static void ShowEnforceWindow(bool forcedUpdate);

    std::optional<::GameVersionInfo> versionInfo_;
    std::optional<::ServerInfo> serverInfo_;
    std::vector<std::string> whiteList_;
    Action _initFinishAction;
    Action _initFailedAction;
    Action _enforceUpdateAction;
    bool localEnforceStatus_ = false;
    bool _geted = false;
    bool listening_ = false;
};
