#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

// The account families of the social-login binding (and the machine code's release): GETs that no
// game flow sends. The server moves or binds an account only with the social login's access token. All but
// DeleteMachineCodeEvent need a chosen server (root S): asked before one is chosen they log and send nothing.
// Each acknowledges always, without a payload.

struct DeleteMachineCodeArgs {
    std::string machineCode;
};
// sdkId and accessToken: the social login that proves the move; sent only when set.
struct ChangeUserIdArgs {
    std::string machineCode;
    std::string newUserId;
    std::string sdkId;
    std::string accessToken;
};
struct GetSdkByUserIdArgs {
    std::string userId;
};
struct GetUserIdBySdkIdArgs {
    std::string sdkId;
};
// accessToken: the social login that proves the social id; sent only when set.
struct SetSDKIDArgs {
    std::string sdkId;
    std::string userId;
    std::string platform;
    std::string accessToken;
};

class DeleteMachineCodeEvent final : public FamilyEntries<DeleteMachineCodeEvent, DeleteMachineCodeArgs> {
public:
    static constexpr const char* ClassName = "DeleteMachineCodeEvent";
    static constexpr const char* DeleteMachineCode_ACK = "DeleteMachineCodeAck";
    static constexpr const char* ACK = DeleteMachineCode_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "auth/deleteMachineCode";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

class ChangeUserIdEvent final : public FamilyEntries<ChangeUserIdEvent, ChangeUserIdArgs> {
public:
    static constexpr const char* ClassName = "ChangeUserIdEvent";
    static constexpr const char* ChangeUserId_ACK = "ChangeUserIdAck";
    static constexpr const char* ACK = ChangeUserId_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::S;
    static constexpr const char* Path = "auth/changeUserId";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

// The social accounts bound to a user, into PersistantData::SDKList.
class GetSdkByUserIdEvent final : public FamilyEntries<GetSdkByUserIdEvent, GetSdkByUserIdArgs> {
public:
    static constexpr const char* ClassName = "GetSdkByUserIdEvent";
    static constexpr const char* GetSdkByUserId_ACK = "GetSdkByUserIdAck";
    static constexpr const char* ACK = GetSdkByUserId_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::S;
    static constexpr const char* Path = "auth/getSdkByUserId";

    // Send for the profile's user id.
    static void SendReq();
    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

// The user bound to a social account id, into PersistantData::BindUserId, Code and Message.
class GetUserIdBySdkIdEvent final : public FamilyEntries<GetUserIdBySdkIdEvent, GetUserIdBySdkIdArgs> {
public:
    static constexpr const char* ClassName = "GetUserIdBySdkIdEvent";
    static constexpr const char* GetUserIdBySdkId_ACK = "GetUserIdBySdkIdAck";
    static constexpr const char* ACK = GetUserIdBySdkId_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::S;
    static constexpr const char* Path = "auth/getUserIdBySdkId";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

class SetSDKIDEvent final : public FamilyEntries<SetSDKIDEvent, SetSDKIDArgs> {
public:
    static constexpr const char* ClassName = "SetSDKIDEvent";
    static constexpr const char* SetSDKID_ACK = "SetSDKIDAck";
    static constexpr const char* ACK = SetSDKID_ACK;
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::S;
    static constexpr const char* Path = "auth/setSdkId";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

using DeleteMachineCodeNetReq = NetReqOf<DeleteMachineCodeEvent>;
using DeleteMachineCodeLocalReq = LocalReqOf<DeleteMachineCodeEvent>;
using ChangeUserIdNetReq = NetReqOf<ChangeUserIdEvent>;
using ChangeUserIdLocalReq = LocalReqOf<ChangeUserIdEvent>;
using GetSdkByUserIdNetReq = NetReqOf<GetSdkByUserIdEvent>;
using GetSdkByUserIdLocalReq = LocalReqOf<GetSdkByUserIdEvent>;
using GetUserIdBySdkIdNetReq = NetReqOf<GetUserIdBySdkIdEvent>;
using GetUserIdBySdkIdLocalReq = LocalReqOf<GetUserIdBySdkIdEvent>;
using SetSDKIDNetReq = NetReqOf<SetSDKIDEvent>;
using SetSDKIDLocalReq = LocalReqOf<SetSDKIDEvent>;
