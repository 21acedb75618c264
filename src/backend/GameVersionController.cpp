#include "backend/GameVersionController.hpp"

#include "backend/GameServerSettings.hpp"
#include "backend/GetVersionInfoEvent.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/localui/LocalEnforceArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <string>

namespace {

GameVersionController& State()
{
    return Engine::Service<GameVersionController>();
}

void Run(const GameVersionController::Action& action)
{
    if (action)
        action();
}

} // namespace

void GameVersionController::Init(Action initFinishAction, Action initFailedAction, Action enforceUpdateAction)
{
    auto& self = State();
    self._initFinishAction = std::move(initFinishAction);
    self._initFailedAction = std::move(initFailedAction);
    self._enforceUpdateAction = std::move(enforceUpdateAction);
    if (!self.listening_) {
        self.listening_ = true;
        Engine::MessageBus::Instance().AddListener(
            GetVersionInfoEvent::GetVersionInfoEvent_ACK, &GameVersionController::GetVersionInfoAck);
    }
    GetVersionInfo();
}

void GameVersionController::GetVersionInfo()
{
    GetVersionInfoEvent::Send({});
}

void GameVersionController::GetVersionInfoAck(const std::any& message)
{
    LogManager::Log(std::string("GetVersionInfoAck：") + ClientVersion);
    const auto* answer = std::any_cast<GameVersionInfoCallBackArgs>(&message);
    if (!answer) {
        LogManager::LogError("GetVersionInfoEventAck without a version answer: the check failed");
        Run(State()._initFailedAction);
        ShowEnforceWindow(false);
        return;
    }
    ProcessVersionInfo(*answer);
}

void GameVersionController::ProcessVersionInfo(const GameVersionInfoCallBackArgs& args)
{
    auto& self = State();
    LogManager::Log(std::string("版本号信息获取完毕, 当前客户端版本：") + ClientVersion + "版本信息获取方式："
        + args.GetMethod);
    if (self._geted) {
        LogManager::Log("版本号已获取成功过");
        return;
    }
    self._geted = true;
    const auto entry = args.GameVersionInfos.find(ClientVersion);
    if (entry == args.GameVersionInfos.end()) {
        LogManager::Log("强更");
        Run(self._enforceUpdateAction);
        ShowEnforceWindow(true);
        return;
    }
    const int serverType = entry->second.serverType;
    if (serverType < 0 || serverType >= static_cast<int>(args.ServerInfos.size())) {
        LogManager::LogError("version answer: serverType " + std::to_string(serverType) + " names no server");
        Run(self._initFailedAction);
        ShowEnforceWindow(false);
        return;
    }
    const ::ServerInfo& chosen = args.ServerInfos[static_cast<std::size_t>(serverType)];
    if (GameServerSettings::saveType() == SaveType::Network
        && !GameServerSettings::IsAllowedRoot(chosen.serverURL)) {
        LogManager::LogError("version answer: the server root is neither HTTPS nor on this machine; refused");
        Run(self._initFailedAction);
        ShowEnforceWindow(false);
        return;
    }
    self.versionInfo_ = entry->second;
    self.serverInfo_ = args.ServerInfos[static_cast<std::size_t>(serverType)];
    Run(self._initFinishAction);
}

const std::optional<GameVersionInfo>& GameVersionController::VersionInfo()
{
    return State().versionInfo_;
}

const std::optional<ServerInfo>& GameVersionController::ServerInfo()
{
    return State().serverInfo_;
}

bool GameVersionController::LocalEnforceStatus()
{
    return State().localEnforceStatus_;
}

void GameVersionController::ShowEnforceWindow(bool forcedUpdate)
{
    State().localEnforceStatus_ = forcedUpdate;
    LocalEnforceArgs args;
    args.LocalEnforceStatus = forcedUpdate;
    // A check that failed can be tried again; a client version the server does not know cannot.
    if (!forcedUpdate)
        args.RetryAction = [] { GetVersionInfo(); };
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The forced-update window"))
        windows->ShowLocalWindow(LocalUIWindows::LocalEnforceWindow, args);
}
