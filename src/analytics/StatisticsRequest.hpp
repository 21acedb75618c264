#pragma once

#include "backend/AddStatisticsEvent.hpp"
#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>
#include <vector>

namespace MatchCore::Statistics {

// The server statistics sink's delivery of an add-statistics request (AddStatisticsEvent: its
// path and its query of ops, userId, region and param1 ... param8), fire-and-forget: no re-send,
// no network-error window, a failure is logged once; the reply is broadcast as
// "AddStatisticsAck". In the local save type, or while no server is chosen, nothing leaves the
// device. Main thread only.
class StatisticsRequest final {
public:
    static std::unique_ptr<IGameRequest> CreateRequest(AddStatisticsArgs args);
    // `ops` the event name, and the first eight of `values` (missing ones empty).
    static void Send(const std::string& eventName, const std::vector<std::string>& values);
};

} // namespace MatchCore::Statistics
