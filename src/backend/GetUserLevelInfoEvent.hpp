#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserLevelInfoArgs {
    std::string userId;
};

// The request family GetUserLevelInfoEvent: the level records. Reached by name by the start-up request batch.
// Main thread only.
class GetUserLevelInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserLevelInfoEvent";
    static constexpr const char* GetUserLevelInfo_ACK = "GetUserLevelInfoAck";
    static constexpr const char* ACK = GetUserLevelInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserLevelInfoArgs args);
    static void Send(GetUserLevelInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
