#pragma once

#include <string>
#include <vector>

namespace MatchCore::Statistics {

// The four sinks of the fan-out, which shape one operation's event each in their own way.
enum class SinkKind { EventAnalytics, Attribution, GeneralAnalytics, ServerStatistics };

// One parameter of an event in its sink's form: integers in decimal, booleans "True"/"False",
// enumeration values as member names. `integer` marks the values the general analytics sink
// sends as integers.
struct EventParameter {
    std::string key;
    std::string text;
    bool integer = false;
};

// One event as a sink sends it: the operation it reports, its name and its parameters in order.
struct AnalyticsEvent {
    std::string operation;
    std::string name;
    std::vector<EventParameter> parameters;

    // The text of `key`, or empty.
    const std::string& Value(const std::string& key) const;
};

} // namespace MatchCore::Statistics
