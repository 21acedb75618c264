#pragma once

#include "backend/NewPlayerDefaults.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserBaseInfoArgs {
    std::string userId;
};

// The start-up information family of diamonds, coins, lives, stars and the life-regain stamp.
class GetUserBaseInfoEvent final : public UserInfoFamily<GetUserBaseInfoEvent, GetUserBaseInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserBaseInfoEvent";
    static constexpr const char* GetUserBaseInfo_ACK = "GetUserBaseInfoAck";
    static constexpr const char* ACK = GetUserBaseInfo_ACK;
    static constexpr const char* NetReqName = "GetUserBaseInfoNetReq";
    static constexpr const char* Path = "base/user";

    static void FillDefaults() { NewPlayerDefaults::GetUserBaseInfo(); }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::User(ClassName, data); }
};

using GetUserBaseInfoNetReq = NetReqOf<GetUserBaseInfoEvent>;
using GetUserBaseInfoLocalReq = LocalReqOf<GetUserBaseInfoEvent>;
