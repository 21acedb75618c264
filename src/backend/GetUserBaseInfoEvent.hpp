#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserBaseInfoArgs {
    std::string userId;
};

// The request family GetUserBaseInfoEvent: diamonds, coins, lives, stars and the life-regain stamp. Reached
// by name by the start-up request batch. Main thread only.
class GetUserBaseInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserBaseInfoEvent";
    static constexpr const char* GetUserBaseInfo_ACK = "GetUserBaseInfoAck";
    static constexpr const char* ACK = GetUserBaseInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserBaseInfoArgs args);
    static void Send(GetUserBaseInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
