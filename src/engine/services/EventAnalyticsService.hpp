#pragma once

#include "engine/services/ServiceRecord.hpp"
#include "engine/services/TextParameters.hpp"

#include <string>

namespace Engine::Services {

// Our stand-in for the event-analytics service: named events with text parameters, and level
// and item counters. Every call is recorded in "event_analytics.jsonl" of the data folder. With
// `failing` set every call raises ServiceError, as a broken service library would. A Runtime
// service; main thread only.
class EventAnalyticsService final {
public:
    static EventAnalyticsService& Instance();

    // The application key itself is not recorded.
    void Start(const std::string& appKey, const std::string& channel);
    void SetLogEnabled(bool enabled);
    void Event(const std::string& eventId, const TextParameters& attributes);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level);
    void Use(const std::string& item, int amount, double price);

    bool started() const { return started_; }

    bool failing = false;

private:
    void Record(nlohmann::ordered_json line);

    ServiceRecord record_ { "event_analytics.jsonl" };
    bool started_ = false;
};

} // namespace Engine::Services
