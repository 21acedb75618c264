#pragma once

#include "analytics/CatalogueSink.hpp"
#include "frame/runtime/MonoSingleton.hpp"

namespace MatchCore::Statistics {

// The sink of the mobile-attribution service, a manager on "MonoSingletons" for the whole run and
// the receiver of the service's answers. Each event goes out with its text map; a level start, a
// level end and a booster use are followed by events named after the level's asset or the booster,
// sent without a map. Service errors are not caught here: the fan-out's guard takes them.
class AttributionManager final : public MonoSingleton<AttributionManager>, public CatalogueSink {
public:
    AttributionManager()
        : CatalogueSink(SinkKind::Attribution)
    {
    }

    // Listens to the service's in-app-event answers (their status codes are logged); the service
    // itself is not started by the game. `usrId` is not used.
    void Init(const Text& usrId) override;

protected:
    void Deliver(const AnalyticsEvent& event) override;
};

} // namespace MatchCore::Statistics
