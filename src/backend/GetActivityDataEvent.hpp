#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetActivityDataArgs {
    std::string userId;
};

// The request family GetActivityDataEvent: the activity counters. Reached by name by the start-up request
// batch. Main thread only.
class GetActivityDataEvent final {
public:
    static constexpr const char* ClassName = "GetActivityDataEvent";
    static constexpr const char* GetActivityData_ACK = "GetActivityDataAck";
    static constexpr const char* ACK = GetActivityData_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetActivityDataArgs args);
    static void Send(GetActivityDataArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
