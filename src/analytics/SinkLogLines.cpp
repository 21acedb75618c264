/*
 * Turns an event's named values into log text and into the key and text pairs a service takes;
 * both functions only read the event.
 */
#include "analytics/SinkLogLines.hpp"

#include "frame/runtime/LogManager.hpp"

namespace MatchCore::Statistics {

void WriteCurrencyOrStepLogLine(const AnalyticsEvent& event)
{
    if (event.operation == "GameStep")
        LogManager::LogError("GameStep = " + event.Value("step"));
    else if (event.operation == "CostCurrency")
        LogManager::Log("Logging a costCoin event.itemName:" + event.Value("method")
            + " coinType:" + event.Value("currency_type") + " value:" + event.Value("currency_num") + " ");
    else if (event.operation == "EarnCurrency")
        LogManager::Log("Logging a getCoin event.coinType:" + event.Value("currency_type")
            + " value:" + event.Value("currency_num") + " method:" + event.Value("method"));
}

Engine::Services::TextParameters TextParametersOf(const AnalyticsEvent& event)
{
    Engine::Services::TextParameters parameters;
    parameters.reserve(event.parameters.size());
    // Pairs are appended in the event's own order and not looked up by key, so a key that occurs
    // twice stays in the result twice.
    for (const EventParameter& parameter : event.parameters)
        parameters.emplace_back(parameter.key, parameter.text);
    return parameters;
}

} // namespace MatchCore::Statistics
