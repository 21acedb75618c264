/*
 * Sends events to the general analytics service with integer or text parameters and manages the
 * remote configuration. Init checks the service's dependencies, and only an available result leads
 * to StartService, which sets up the user and starts a fetch. When the fetch calls back, OnFetched
 * activates the values, replaces the shared map and, if there is a readable "VersionInfo",
 * broadcasts it on the message bus. Event delivery uses none of the configuration state.
 */
#include "analytics/GeneralAnalyticsManager.hpp"

#include "backend/GameVersionInfo.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/CallGuarded.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/services/GeneralAnalyticsService.hpp"
#include "frame/runtime/LogManager.hpp"

#include <vector>

namespace MatchCore::Statistics {

namespace {

using Engine::Services::GeneralAnalyticsService;

constexpr std::int64_t kCacheExpirationSeconds = 3600;

struct RemoteState {
    std::map<std::string, std::string> configs;
};

// Returns the one shared map by reference, so OnFetched can overwrite it in place and the static
// readers see the result.
std::map<std::string, std::string>& Configs()
{
    return Engine::Service<RemoteState>().configs;
}

// The version answer of the remote configuration, or none (logged) when it is not one.
std::optional<GameVersionInfoCallBackArgs> ReadVersionInfo(const std::string& text)
{
    const nlohmann::json document = Engine::Json::Parse(text, "VersionInfo");
    // Both a parse failure and valid JSON of another type, such as a number or an array, are
    // turned away before any field is read.
    if (document.is_discarded() || !document.is_object()) {
        LogManager::LogError(
            "RemoteValue: VersionInfo is not a version answer; the server's answer is awaited");
        return std::nullopt;
    }
    GameVersionInfoCallBackArgs answer;
    Engine::Json::DocumentScope scope("VersionInfo");
    Engine::Json::ReadValue(document, "VersionInfo", answer);
    return answer;
}

// The answer with its server roots hidden, for the log.
std::string RedactedVersionInfo(GameVersionInfoCallBackArgs answer)
{
    // The answer was taken by value, so masking it here leaves the caller's copy intact for the
    // broadcast.
    for (ServerInfo& server : answer.ServerInfos) {
        server.serverURL = "<redacted>";
        server.assetsURL = "<redacted>";
    }
    answer.WhiteList.clear();
    return nlohmann::json(answer).dump();
}

} // namespace

const std::map<std::string, std::string>& GeneralAnalyticsManager::RemoteConfigs()
{
    return Configs();
}

// Returns a copy, so the text stays valid when a later fetch replaces the map. An absent key gives
// nullopt, which differs from a key with an empty value.
std::optional<std::string> GeneralAnalyticsManager::RemoteConfig(const std::string& key)
{
    const auto& configs = Configs();
    const auto it = configs.find(key);
    return it == configs.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void GeneralAnalyticsManager::Init(const Text& machineCode)
{
    // machineCode is captured by value, because the callback must not depend on the caller's
    // string still existing.
    GeneralAnalyticsService::Instance().CheckAndFixDependencies(
        [machineCode](Engine::Services::DependencyStatus status) {
            if (status != Engine::Services::DependencyStatus::Available) {
                LogManager::LogError(std::string("Could not resolve all general analytics dependencies: ")
                    + Engine::Services::DependencyStatusName(status));
                return;
            }
            StartService(machineCode);
        });
}

void GeneralAnalyticsManager::StartService(const Text& machineCode)
{
    auto& service = GeneralAnalyticsService::Instance();
    LogManager::Log("Enabling data collection.");
    service.SetAnalyticsCollectionEnabled(true);
    LogManager::Log("Set user properties.");
    service.SetUserProperty("sign_up_method", "Google");
    service.SetUserId(machineCode);
    service.SetSessionTimeoutDuration(0);
    FetchDataAsync();
    // Runs on a worker thread; the token itself is neither logged nor kept.
    service.GetInstallationToken(true, [](bool ok, const std::string& /*token*/) {
        if (ok)
            LogManager::Log("Received the installation token");
    });
}

void GeneralAnalyticsManager::FetchDataAsync()
{
    LogManager::Log("Fetching data...");
    GeneralAnalyticsService::Instance().Fetch(
        kCacheExpirationSeconds, [](Engine::Services::FetchStatus /*status*/) { OnFetched(); });
}

void GeneralAnalyticsManager::OnFetched()
{
    auto& service = GeneralAnalyticsService::Instance();
    service.Activate();
    // Read after Activate and assigned as a whole, so keys that are gone from the service's set
    // disappear here too.
    Configs() = service.GetAll();
    LogManager::Log("FetchComplete: " + std::to_string(Configs().size()));
    // Remote values may carry server roots: the log gets their sizes only.
    for (const auto& [key, value] : Configs())
        LogManager::Log(key + ":<" + std::to_string(value.size()) + " characters>");
    const std::optional<std::string> versionText = RemoteConfig("VersionInfo");
    if (!versionText)
        return;
    std::optional<GameVersionInfoCallBackArgs> answer = ReadVersionInfo(*versionText);
    if (!answer)
        return;
    // Logged before GetMethod is set, so the log shows the answer as received, while subscribers
    // get it marked with its source.
    LogManager::Log("RemoteValue:" + RedactedVersionInfo(*answer));
    answer->GetMethod = "ByRemoteConfig";
    Engine::MessageBus::Instance().Broadcast("GetVersionInfoEventAck", *answer);
}

void GeneralAnalyticsManager::Deliver(const AnalyticsEvent& event)
{
    std::vector<Engine::Services::AnalyticsParameter> parameters;
    parameters.reserve(event.parameters.size());
    for (const EventParameter& parameter : event.parameters) {
        // Flagged text was made by std::to_string from an int, so 12 arrives as "12" and is parsed
        // back to a 64-bit 12.
        if (parameter.integer)
            parameters.push_back({ parameter.key, std::int64_t { std::stoll(parameter.text) } });
        else
            parameters.push_back({ parameter.key, parameter.text });
    }
    // The second lambda supplies the label naming the event for the guard.
    Engine::CallGuarded([&] { GeneralAnalyticsService::Instance().LogEvent(event.name, parameters); },
        [&] { return "GeneralAnalyticsManager " + event.name; });
}

} // namespace MatchCore::Statistics
