#pragma once

#include "backend/NewPlayerDefaults.hpp"
#include "backend/ReplyBlocks.hpp"
#include "backend/UserInfoFamily.hpp"

struct GetUserItemInfoArgs {
    std::string userId;
};

// The start-up information family of the items (a new player gets the package "RegisterWithPackageID").
class GetUserItemInfoEvent final : public UserInfoFamily<GetUserItemInfoEvent, GetUserItemInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserItemInfoEvent";
    static constexpr const char* GetUserItemInfo_ACK = "GetUserItemInfoAck";
    static constexpr const char* ACK = GetUserItemInfo_ACK;
    static constexpr const char* NetReqName = "GetUserItemInfoNetReq";
    static constexpr const char* Path = "/base/items";

    static void FillDefaults() { NewPlayerDefaults::GetUserItemInfo(); }
    static void ApplyReply(const nlohmann::json& data) { ReplyBlocks::Items(ClassName, data); }
};

using GetUserItemInfoNetReq = NetReqOf<GetUserItemInfoEvent>;
using GetUserItemInfoLocalReq = LocalReqOf<GetUserItemInfoEvent>;
