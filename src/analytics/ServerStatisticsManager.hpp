#pragma once

#include "analytics/CatalogueSink.hpp"

namespace MatchCore::Statistics {

// The sink that reports each event to the game's own statistics endpoint as an add-statistics
// request: the event name and its values in the order of its keys (the keys never leave the
// device), padded with empty texts to eight. Values past the eighth are not sent; the sink logs
// how many it left out.
class ServerStatisticsManager final : public CatalogueSink {
public:
    ServerStatisticsManager()
        : CatalogueSink(SinkKind::ServerStatistics)
    {
    }

    void Init(const Text& /*usrId*/) override { }

    // The request's values for `event`: its values in order, padded to eight.
    static std::vector<std::string> SendValues(const AnalyticsEvent& event);

protected:
    void Deliver(const AnalyticsEvent& event) override;
};

} // namespace MatchCore::Statistics
