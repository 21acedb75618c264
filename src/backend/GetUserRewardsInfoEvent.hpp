#pragma once

#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserRewardsInfoArgs {
    std::string userId;
};

// The start-up information family of the claimed rewards.
class GetUserRewardsInfoEvent final : public UserInfoFamily<GetUserRewardsInfoEvent, GetUserRewardsInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserRewardsInfoEvent";
    static constexpr const char* GetUserRewardsInfo_ACK = "GetUserRewardsInfoAck";
    static constexpr const char* ACK = GetUserRewardsInfo_ACK;
    static constexpr const char* NetReqName = "GetUserRewardsInfoNetReq";
    static constexpr const char* Path = "base/rewards";

    static void FillDefaults() { }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::Rewards(ClassName, data); }
};

using GetUserRewardsInfoNetReq = NetReqOf<GetUserRewardsInfoEvent>;
using GetUserRewardsInfoLocalReq = LocalReqOf<GetUserRewardsInfoEvent>;
