#pragma once

#include "engine/services/ServiceRecord.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace Engine::Services {

// What the dependency check of the general analytics service reports.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

enum class FetchStatus { Success, Failure };

// One typed event parameter: text or a 64-bit integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

// Our stand-in for the general analytics service and its remote configuration. Events, user
// properties, the user id and the session time-out are recorded in "general_analytics.jsonl" of
// the data folder. The remote configuration is read from "remote_config.json" there (an object of
// key -> value; a value that is not text is kept as its JSON text) and cached with its fetch time
// in "remote_config_cache.json", so a fetch within the cache expiration serves the cached values.
// Answers arrive on the main thread in the next pass of the delayed calls, except the installation
// token, which is answered on a worker thread. The fault switches below make the calls fail as a
// real service can. A Runtime service; main thread only, but for the token's completion.
class GeneralAnalyticsService final {
public:
    static GeneralAnalyticsService& Instance();
    GeneralAnalyticsService() = default;
    ~GeneralAnalyticsService();
    GeneralAnalyticsService(const GeneralAnalyticsService&) = delete;
    GeneralAnalyticsService& operator=(const GeneralAnalyticsService&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onReport);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& userId);
    void SetSessionTimeoutDuration(std::int64_t milliseconds);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    // Completes on a worker thread with a fresh token (never recorded), or an empty one on failure.
    void GetInstallationToken(
        bool forceRefresh, std::function<void(bool ok, const std::string& token)> onDone);

    // The remote configuration: a fetch fills the fetched values, Activate makes them the active
    // ones (at once), GetAll reads the active ones.
    void Fetch(std::int64_t cacheExpirationSeconds, std::function<void(FetchStatus)> onDone);
    void Activate();
    std::map<std::string, std::string> GetAll() const { return active_; }

    // Fault switches.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool eventsFail = false; // LogEvent raises ServiceError
    bool fetchFails = false; // a fetch ends with FetchStatus::Failure and changes nothing
    bool tokenFails = false;

private:
    void Record(nlohmann::ordered_json line) const;

    ServiceRecord record_ { "general_analytics.jsonl" };
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::vector<std::jthread> workers_;
};

} // namespace Engine::Services
