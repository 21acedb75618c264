#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserItemInfoArgs {
    std::string userId;
};

// The request family GetUserItemInfoEvent: the items. Reached by name by the start-up request batch. Main
// thread only.
class GetUserItemInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserItemInfoEvent";
    static constexpr const char* GetUserItemInfo_ACK = "GetUserItemInfoAck";
    static constexpr const char* ACK = GetUserItemInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserItemInfoArgs args);
    static void Send(GetUserItemInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
