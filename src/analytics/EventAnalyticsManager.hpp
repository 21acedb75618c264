#pragma once

#include "analytics/CatalogueSink.hpp"

namespace MatchCore::Statistics {

// The sink of the event-analytics service: each event with its text parameters, plus the
// service's level record for each level start and end and its item counter for each booster use.
// Service errors are not caught here: the fan-out's guard takes them.
class EventAnalyticsManager final : public CatalogueSink {
public:
    EventAnalyticsManager()
        : CatalogueSink(SinkKind::EventAnalytics)
    {
    }

    // Starts the service with the configured application key and channel; its own logging is on
    // in debug builds only. `usrId` is not used.
    void Init(const Text& usrId) override;

protected:
    void Deliver(const AnalyticsEvent& event) override;
};

} // namespace MatchCore::Statistics
