#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserBuffInfoArgs {
    std::string userId;
};

// The request family GetUserBuffInfoEvent: the running buffs. Reached by name by the start-up request batch.
// Main thread only.
class GetUserBuffInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserBuffInfoEvent";
    static constexpr const char* GetUserBuffInfo_ACK = "GetUserBuffInfoAck";
    static constexpr const char* ACK = GetUserBuffInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserBuffInfoArgs args);
    static void Send(GetUserBuffInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
