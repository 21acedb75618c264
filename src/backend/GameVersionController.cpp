#include "backend/GameVersionController.hpp"

#include "backend/ChannelHelper.hpp"
#include "backend/GameServerSettings.hpp"
#include "backend/GetVersionInfoEvent.hpp"
#include "backend/UUIDToolExtern.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "frame/localui/LocalEnforceArgs.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/startup/ILocalWindows.hpp"
#include "frame/startup/ServiceSlot.hpp"

#include <algorithm>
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

GameVersionData& GameVersionData::Instance()
{
    return Engine::Service<GameVersionData>();
}

void GameVersionController::ApplyClientVersionRule()
{
    auto& prefs = Engine::PlayerPrefs::Instance();
    if (prefs.HasKey(kClientVersionKey) && prefs.GetString(kClientVersionKey) == ClientVersion)
        return;
    UUIDToolExtern::GetMacAddress();
    prefs.DeleteAll();
    prefs.SetString(kClientVersionKey, ClientVersion);
    prefs.Save();
}

void GameVersionController::Init(Action initFinishAction, Action initFailedAction, Action enforceUpdateAction)
{
    auto& self = State();
    ApplyClientVersionRule();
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
    auto& data = GameVersionData::Instance();
    data.ServerInfos = args.ServerInfos;
    data.GameVersionInfos = args.GameVersionInfos;
    data.WhiteList = args.WhiteList;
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
    else
        args.GoShopAction = [] { ChannelHelper::OpenMarket(); };
    if (ILocalWindows* windows = ServiceSlot<ILocalWindows>::Get("The forced-update window"))
        windows->ShowLocalWindow(LocalUIWindows::LocalEnforceWindow, args);
}

void GameVersionController::DownLoadFailed()
{
    Run(State()._initFailedAction);
    ShowEnforceWindow(false);
}

void GameVersionController::DownloadWhiteListSuccess(const std::string& content)
{
    LogManager::Log("测试白名单下载完毕");
    const std::string source = "the test white list";
    Engine::Json::DocumentScope scope(source);
    const nlohmann::json document = Engine::Json::Parse(content, source);
    if (!document.is_array()) {
        if (!document.is_discarded())
            LogManager::LogError(source + ": not an array; the list is kept");
        return;
    }
    std::vector<std::string> list;
    for (const auto& entry : document)
        if (entry.is_string())
            list.push_back(entry.get<std::string>());
    State().whiteList_ = std::move(list);
}

bool GameVersionController::CheckWhiteList(const std::string& userId)
{
    const auto& list = State().whiteList_;
    return std::find(list.begin(), list.end(), userId) != list.end();
}

const std::vector<std::string>& GameVersionController::WhiteList()
{
    return State().whiteList_;
}

#ifndef NDEBUG
bool GameVersionController::SetVersionByGM(int serverType)
{
    const auto& servers = GameVersionData::Instance().ServerInfos;
    if (serverType < 0 || serverType >= static_cast<int>(servers.size())) {
        LogManager::LogError("SetVersionByGM: no server " + std::to_string(serverType));
        return false;
    }
    auto& self = State();
    ::GameVersionInfo info = self.versionInfo_.value_or(::GameVersionInfo {});
    info.serverType = serverType;
    info.bundleVersion = info.jsonVersion = info.dllVersion = 0;
    self.versionInfo_ = info;
    self.serverInfo_ = servers[static_cast<std::size_t>(serverType)];
    return true;
}
#endif
