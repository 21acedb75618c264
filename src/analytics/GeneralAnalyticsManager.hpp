#pragma once

#include "analytics/CatalogueSink.hpp"

#include <map>
#include <optional>
#include <string>

namespace MatchCore::Statistics {

// The sink of the general analytics service, which also owns the remote configuration: Init
// starts the service, fetches the configuration once and keeps every value in RemoteConfigs; a
// "VersionInfo" value answers the version check ("GetVersionInfoEventAck", GetMethod
// "ByRemoteConfig"). Each event goes out with typed parameters, and a failing service call is
// logged and dropped here, so it never reaches the fan-out. Main thread only.
class GeneralAnalyticsManager final : public CatalogueSink {
public:
    GeneralAnalyticsManager()
        : CatalogueSink(SinkKind::GeneralAnalytics)
    {
    }

    // `machineCode` becomes the service's user id: the analytics pseudonym of the device.
    void Init(const Text& machineCode) override;
    static void FetchDataAsync();

    // All remote values of the last completed fetch (empty before it).
    static const std::map<std::string, std::string>& RemoteConfigs();
    static std::optional<std::string> RemoteConfig(const std::string& key);

protected:
    void Deliver(const AnalyticsEvent& event) override;

private:
    static void StartService(const Text& machineCode);
    static void OnFetched();
};

} // namespace MatchCore::Statistics
