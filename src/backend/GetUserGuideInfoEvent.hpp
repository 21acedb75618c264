#pragma once

#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserGuideInfoArgs {
    std::string userId;
};

// The start-up information family of the finished guides.
class GetUserGuideInfoEvent final : public UserInfoFamily<GetUserGuideInfoEvent, GetUserGuideInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserGuideInfoEvent";
    static constexpr const char* GetUserGuideInfo_ACK = "GetUserGuideInfoAck";
    static constexpr const char* ACK = GetUserGuideInfo_ACK;
    static constexpr const char* NetReqName = "GetUserGuideInfoNetReq";
    static constexpr const char* Path = "/base/guides";

    static void FillDefaults() { }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::Guides(ClassName, data); }
};

using GetUserGuideInfoNetReq = NetReqOf<GetUserGuideInfoEvent>;
using GetUserGuideInfoLocalReq = LocalReqOf<GetUserGuideInfoEvent>;
