#pragma once

#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetActivityDataArgs {
    std::string userId;
};

// The start-up information family of the activity counters.
class GetActivityDataEvent final : public UserInfoFamily<GetActivityDataEvent, GetActivityDataArgs> {
public:
    static constexpr const char* ClassName = "GetActivityDataEvent";
    static constexpr const char* GetActivityData_ACK = "GetActivityDataAck";
    static constexpr const char* ACK = GetActivityData_ACK;
    static constexpr const char* NetReqName = "GetActivityDataNetReq";
    static constexpr const char* Path = "/activity/getActivityData";

    static void FillDefaults() { }
    static void ApplyReply(const nlohmann::json& /*data*/) { }
    // The acknowledgement carries the activity counters, result false when the reply failed.
    static void Acknowledge(const ReplyReader& reply);
};

using GetActivityDataNetReq = NetReqOf<GetActivityDataEvent>;
using GetActivityDataLocalReq = LocalReqOf<GetActivityDataEvent>;
