#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserRewardsInfoArgs {
    std::string userId;
};

// The request family GetUserRewardsInfoEvent: the claimed rewards. Reached by name by the start-up request
// batch. Main thread only.
class GetUserRewardsInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserRewardsInfoEvent";
    static constexpr const char* GetUserRewardsInfo_ACK = "GetUserRewardsInfoAck";
    static constexpr const char* ACK = GetUserRewardsInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserRewardsInfoArgs args);
    static void Send(GetUserRewardsInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
