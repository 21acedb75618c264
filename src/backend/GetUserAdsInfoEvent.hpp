#pragma once

#include "backend/IGameRequest.hpp"

#include <memory>
#include <string>

struct GetUserAdsInfoArgs {
    std::string userId;
};

// The request family GetUserAdsInfoEvent: the ad-watch records. Reached by name by the start-up request
// batch. Main thread only.
class GetUserAdsInfoEvent final {
public:
    static constexpr const char* ClassName = "GetUserAdsInfoEvent";
    static constexpr const char* GetUserAdsInfo_ACK = "GetUserAdsInfoAck";
    static constexpr const char* ACK = GetUserAdsInfo_ACK;

    // The variant for the configured save type, built on `args`.
    static std::unique_ptr<IGameRequest> CreateRequest(GetUserAdsInfoArgs args);
    static void Send(GetUserAdsInfoArgs args);
    // Send for the profile's user id.
    static void SendReq();
    // A new player's values, no request; the acknowledgement is broadcast at once.
    static void GetDefaultAck();
    // What the device keeps of this part of the profile; it keeps nothing yet, so a new player's values.
    static void FillFromDevice();
};
