#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct GetUserInfoArgs {
    std::string userId;
};

// The user-level start step's request; its reply changes nothing, "GetUserInfoAck" always.
class GetUserInfoEvent final : public FamilyEntries<GetUserInfoEvent, GetUserInfoArgs> {
public:
    static constexpr const char* ClassName = "GetUserInfoEvent";
    static constexpr const char* GetUserInfo_ACK = "GetUserInfoAck";
    static constexpr const char* ACK = GetUserInfo_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "/auth/getUserInfo";

    static void AddParams(const Args& args, ParamMap& param) { param.Add("userId", args.userId); }
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

using GetUserInfoNetReq = NetReqOf<GetUserInfoEvent>;
using GetUserInfoLocalReq = LocalReqOf<GetUserInfoEvent>;
