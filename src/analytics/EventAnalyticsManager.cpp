/*
 * Starts the event-analytics service and forwards finished catalogue events to it as text
 * parameters. Deliver then uses the operation, not the event name, to decide which extra service
 * calls follow, reading their arguments back from the event by key.
 */
#include "analytics/EventAnalyticsManager.hpp"

#include "analytics/AnalyticsSettings.hpp"
#include "analytics/SinkLogLines.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/EventAnalyticsService.hpp"
#include "frame/runtime/LogManager.hpp"

namespace MatchCore::Statistics {

void EventAnalyticsManager::Init(const Text& /*usrId*/)
{
    Engine::Debug::Log("EventAnalyticsManager Init");
    const AnalyticsSettings& settings = AnalyticsSettings::Get();
    auto& service = Engine::Services::EventAnalyticsService::Instance();
    service.Start(settings.eventAnalyticsAppKey, settings.eventAnalyticsChannel);
#ifndef NDEBUG
    service.SetLogEnabled(true);
#endif
}

void EventAnalyticsManager::Deliver(const AnalyticsEvent& event)
{
    auto& service = Engine::Services::EventAnalyticsService::Instance();
    WriteCurrencyOrStepLogLine(event);
    // Steps leave early, after the shared log line but before the "SendEvent" one, and need no
    // further service call.
    if (event.operation == "GameStep") {
        service.Event(event.name, TextParametersOf(event));
        return;
    }
    if (event.operation == "EnterLevel")
        LogManager::LogError("EventAnalyticsManager EnterLevel " + event.Value("level_number"));
    Engine::Debug::Log("EventAnalytics SendEvent : " + event.name);
    service.Event(event.name, TextParametersOf(event));
    // These calls come after the event itself, and their keys must match those CatalogueSink adds.
    if (event.operation == "EnterLevel")
        service.StartLevel(event.Value("level_number"));
    else if (event.operation == "ExitLevel")
        service.FinishLevel(event.Value("level_number"));
    else if (event.operation == "UseItem")
        service.Use(event.Value("booster_name"), 1, 0.0);
}

} // namespace MatchCore::Statistics
