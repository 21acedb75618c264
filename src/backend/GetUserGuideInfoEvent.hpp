#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserGuideInfoArgs {
    std::string userId;
};

// The request family GetUserGuideInfoEvent: the finished guides. Reached by name by the start-up request
// batch. Main thread only.
class GetUserGuideInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserGuideInfoEvent";
    static constexpr const char* GetUserGuideInfo_ACK = "GetUserGuideInfoAck";
    static constexpr const char* ACK = GetUserGuideInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserGuideInfoArgs args);
    static void Send(GetUserGuideInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
