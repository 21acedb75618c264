#pragma once

#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserLevelInfoArgs {
    std::string userId;
};

// The start-up information family of the level records.
class GetUserLevelInfoEvent final : public UserInfoFamily<GetUserLevelInfoEvent, GetUserLevelInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserLevelInfoEvent";
    static constexpr const char* GetUserLevelInfo_ACK = "GetUserLevelInfoAck";
    static constexpr const char* ACK = GetUserLevelInfo_ACK;
    static constexpr const char* NetReqName = "GetUserLevelInfoNetReq";
    static constexpr const char* Path = "/base/levels";

    static void FillDefaults() { }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::Levels(ClassName, data); }
};

using GetUserLevelInfoNetReq = NetReqOf<GetUserLevelInfoEvent>;
using GetUserLevelInfoLocalReq = LocalReqOf<GetUserLevelInfoEvent>;
