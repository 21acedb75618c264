#pragma once

#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserBuffInfoArgs {
    std::string userId;
};

// The start-up information family of the buffs.
class GetUserBuffInfoEvent final : public UserInfoFamily<GetUserBuffInfoEvent, GetUserBuffInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserBuffInfoEvent";
    static constexpr const char* GetUserBuffInfo_ACK = "GetUserBuffInfoAck";
    static constexpr const char* ACK = GetUserBuffInfo_ACK;
    static constexpr const char* NetReqName = "GetUserBuffInfoNetReq";
    static constexpr const char* Path = "/base/buffs";

    static void FillDefaults() { }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::Buffs(ClassName, data); }
};

using GetUserBuffInfoNetReq = NetReqOf<GetUserBuffInfoEvent>;
using GetUserBuffInfoLocalReq = LocalReqOf<GetUserBuffInfoEvent>;
