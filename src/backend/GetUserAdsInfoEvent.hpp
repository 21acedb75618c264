#pragma once

#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserAdsInfoArgs {
    std::string userId;
};

// The start-up information family of the ad-watch records.
class GetUserAdsInfoEvent final : public UserInfoFamily<GetUserAdsInfoEvent, GetUserAdsInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserAdsInfoEvent";
    static constexpr const char* GetUserAdsInfo_ACK = "GetUserAdsInfoAck";
    static constexpr const char* ACK = GetUserAdsInfo_ACK;
    static constexpr const char* NetReqName = "GetUserAdsInfoNetReq";
    static constexpr const char* Path = "/base/ads";

    static void FillDefaults() { }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::Ads(ClassName, data); }
};

using GetUserAdsInfoNetReq = NetReqOf<GetUserAdsInfoEvent>;
using GetUserAdsInfoLocalReq = LocalReqOf<GetUserAdsInfoEvent>;
