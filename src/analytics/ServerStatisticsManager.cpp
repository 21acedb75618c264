/*
 * Turns an analytics event into the value list of an add-statistics request and hands it over for
 * sending. Deliver takes the padded list from SendValues, cuts any surplus after logging it, and
 * passes exactly kParamCount texts to StatisticsRequest::Send.
 */
#include "analytics/ServerStatisticsManager.hpp"

#include "analytics/StatisticsRequest.hpp"
#include "backend/AddStatisticsEvent.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore::Statistics {

std::vector<std::string> ServerStatisticsManager::SendValues(const AnalyticsEvent& event)
{
    std::vector<std::string> values;
    for (const EventParameter& parameter : event.parameters)
        values.push_back(parameter.text);
    // Only ever grows the list; a longer one is returned whole, which lets Deliver count what it
    // leaves out.
    if (values.size() < AddStatisticsEvent::kParamCount)
        values.resize(AddStatisticsEvent::kParamCount);
    return values;
}

void ServerStatisticsManager::Deliver(const AnalyticsEvent& event)
{
    std::vector<std::string> values = SendValues(event);
    if (values.size() > AddStatisticsEvent::kParamCount) {
        LogManager::Log("ServerStatistics " + event.name + ": "
            + std::to_string(values.size() - AddStatisticsEvent::kParamCount)
            + " values past the eighth are not sent");
        values.resize(AddStatisticsEvent::kParamCount);
    }
    StatisticsRequest::Send(event.name, values);
    if (event.name.starts_with("login_") || event.name == "get_limit_time_booster")
        LogManager::Log("ServerStatistics SendEvent : " + event.name);
}

} // namespace MatchCore::Statistics
