#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>
#include <vector>

namespace MatchCore::Statistics {

// One analytics event for the game's own statistics endpoint: the event name and its values.
struct AddStatisticsArgs {
    std::string ops;
    std::vector<std::string> params; // param1 ... param8
};

// The add-statistics request, a GET of "admin/addStatistics" with ops, userId (the profile's),
// region (the device's) and param1 ... param8. It is fire-and-forget: no re-send, no
// network-error window, a failure is logged once; the reply is broadcast as "AddStatisticsAck".
// In the local save type, or while no server is chosen, nothing leaves the device. Main thread
// only.
class StatisticsRequest final {
public:
    static constexpr const char* Path = "admin/addStatistics";
    static constexpr const char* AddStatistics_ACK = "AddStatisticsAck";
    static constexpr std::size_t kParamCount = 8;

    static std::unique_ptr<IGameRequest> CreateRequest(AddStatisticsArgs args);
    static void Send(AddStatisticsArgs args);
};

} // namespace MatchCore::Statistics
