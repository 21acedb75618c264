#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct StopBuffArgs {
    std::string userId;
    int type = 0; // the buff id
};

// The stop-buff request, reached through the bridge as "StopBuffEvent"."SendEvent". Its offline
// variant ends the buff's record now (its end time becomes the present) and broadcasts
// "StopBuffAck" in a later pass. Main thread only.
class StopBuffEvent final {
public:
    static constexpr const char* ClassName = "StopBuffEvent";
    static constexpr const char* StopBuff_ACK = "StopBuffAck";

    static std::unique_ptr<IGameRequest> CreateRequest(StopBuffArgs args);
    static void Send(StopBuffArgs args);
    // Send for the profile's user id.
    static void SendEvent(int buffID);
};
