#include "engine/services/GeneralAnalyticsService.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/invoke/Invoker.hpp"
#include "engine/io/DataFolders.hpp"
#include "engine/io/Files.hpp"
#include "engine/json/JsonRecord.hpp"

#include <chrono>
#include <optional>
#include <random>

namespace Engine::Services {

namespace {

constexpr const char* kConfigFile = "remote_config.json";
constexpr const char* kCacheFile = "remote_config_cache.json";

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path)
{
    const std::optional<std::string> text = Files::ReadText(path);
    if (!text)
        return std::nullopt;
    nlohmann::json document = Json::WithinDepth(*text) ? nlohmann::json::parse(*text, nullptr, false)
                                                       : nlohmann::json(nlohmann::json::value_t::discarded);
    if (document.is_discarded()) {
        Debug::LogWarning("Remote configuration: " + path.filename().string() + " is not JSON; ignored");
        return std::nullopt;
    }
    return document;
}

std::map<std::string, std::string> Values(const nlohmann::json& object)
{
    std::map<std::string, std::string> values;
    if (!object.is_object())
        return values;
    for (const auto& [key, value] : object.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void RunOnMainThread(std::function<void()> fn)
{
    Invoker::Instance().Invoke(0.f, std::move(fn), InvokeClock::Real);
}

} // namespace

const char* DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
        break;
    }
    return "UnavailableOther";
}

GeneralAnalyticsService& GeneralAnalyticsService::Instance()
{
    return Service<GeneralAnalyticsService>();
}

GeneralAnalyticsService::~GeneralAnalyticsService() = default; // the jthreads join

void GeneralAnalyticsService::Record(nlohmann::ordered_json line) const
{
    record_.Write(line);
}

void GeneralAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> onReport)
{
    RunOnMainThread([onReport = std::move(onReport), status = dependencyStatus] { onReport(status); });
}

void GeneralAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled)
{
    Record({ { "op", "setCollectionEnabled" }, { "enabled", enabled } });
}

void GeneralAnalyticsService::SetUserProperty(const std::string& name, const std::string& value)
{
    Record({ { "op", "setUserProperty" }, { "name", name }, { "value", value } });
}

void GeneralAnalyticsService::SetUserId(const std::string& userId)
{
    Record({ { "op", "setUserId" }, { "userId", userId } });
}

void GeneralAnalyticsService::SetSessionTimeoutDuration(std::int64_t milliseconds)
{
    Record({ { "op", "setSessionTimeout" }, { "milliseconds", milliseconds } });
}

void GeneralAnalyticsService::LogEvent(
    const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    if (eventsFail)
        throw ServiceError("general analytics: " + name + " failed");
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    Record({ { "op", "event" }, { "event", name }, { "parameters", std::move(object) } });
}

void GeneralAnalyticsService::GetInstallationToken(
    bool forceRefresh, std::function<void(bool ok, const std::string& token)> onDone)
{
    Record({ { "op", "getInstallationToken" }, { "forceRefresh", forceRefresh } });
    workers_.emplace_back([onDone = std::move(onDone), fails = tokenFails] {
        if (fails) {
            onDone(false, std::string());
            return;
        }
        std::random_device device;
        std::string token;
        for (int i = 0; i < 32; ++i)
            token += "0123456789abcdef"[device() % 16];
        onDone(true, token);
    });
}

void GeneralAnalyticsService::Fetch(
    std::int64_t cacheExpirationSeconds, std::function<void(FetchStatus)> onDone)
{
    Record({ { "op", "fetch" }, { "cacheExpiration", cacheExpirationSeconds } });
    const std::filesystem::path folder = DataFolders::Instance().PersistentDataPath();
    FetchStatus status = FetchStatus::Failure;
    const std::optional<nlohmann::json> cache = ReadJson(folder / kCacheFile);
    const bool fresh = cache && cache->is_object() && cache->value("fetchedAt", std::int64_t { 0 }) > 0
        && NowSeconds() - cache->value("fetchedAt", std::int64_t { 0 }) < cacheExpirationSeconds;
    if (fresh) {
        fetched_ = Values(cache->value("values", nlohmann::json::object()));
        status = FetchStatus::Success;
    } else if (!fetchFails) {
        if (const std::optional<nlohmann::json> config = ReadJson(folder / kConfigFile);
            config && config->is_object()) {
            fetched_ = Values(*config);
            nlohmann::json stored { { "fetchedAt", NowSeconds() }, { "values", *config } };
            Files::WriteTextAtomic(folder / kCacheFile, stored.dump());
            status = FetchStatus::Success;
        } else {
            fetched_.clear();
            status = FetchStatus::Success; // no configuration: an empty one
        }
    }
    RunOnMainThread([onDone = std::move(onDone), status] { onDone(status); });
}

void GeneralAnalyticsService::Activate()
{
    active_ = fetched_;
    Record({ { "op", "activate" }, { "count", active_.size() } });
}

} // namespace Engine::Services
