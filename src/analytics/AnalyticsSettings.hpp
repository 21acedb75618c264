#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>

// The keys and ids the outside services are started with, read from Config/AnalyticsSettings.json
// of the assets; a missing or malformed file is logged and leaves them empty.
struct AnalyticsSettings {
    std::string eventAnalyticsAppKey;
    std::string eventAnalyticsChannel;
    std::string adTestDeviceId;

    static const AnalyticsSettings& Get();
};
ENGINE_JSON_RECORD(AnalyticsSettings, eventAnalyticsAppKey, eventAnalyticsChannel, adTestDeviceId)
