#pragma once

#include "analytics/AnalyticsEvent.hpp"
#include "engine/services/TextParameters.hpp"

namespace MatchCore::Statistics {

// The log lines the event-analytics and attribution sinks write for a game step and for currency
// spent or earned, before the event goes out. Other events write nothing here.
void WriteCurrencyOrStepLogLine(const AnalyticsEvent& event);

// The service's text parameters of an event.
Engine::Services::TextParameters TextParametersOf(const AnalyticsEvent& event);

} // namespace MatchCore::Statistics
