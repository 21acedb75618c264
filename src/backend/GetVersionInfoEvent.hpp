#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct GetVersionInfoEventArgs { };

// The version request: a GET of the version address with no parameters. Its answer has no
// envelope: it is read whole into a GameVersionInfoCallBackArgs and broadcast with
// "GetVersionInfoEventAck" (GetMethod "ByServer"); an answer that cannot be read is logged and
// broadcast empty, which the version controller treats as a failed check. The local save type
// answers with the version answer packaged as "Config/GameVersionInfo" (GetMethod
// "ByLocalSave").
class GetVersionInfoEvent final : public FamilyEntries<GetVersionInfoEvent, GetVersionInfoEventArgs> {
public:
    static constexpr const char* ClassName = "GetVersionInfoEvent";
    static constexpr const char* GetVersionInfoEvent_ACK = "GetVersionInfoEventAck";
    static constexpr const char* ACK = GetVersionInfoEvent_ACK;
    static constexpr const char* kPackagedAnswerKey = "Config/GameVersionInfo";
    static constexpr RequestType Method = RequestType::Get;
    static constexpr ServerRoot Root = ServerRoot::V;
    static constexpr const char* Path = "";

    static void AddParams(const Args& /*args*/, ParamMap& /*param*/) { }
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using GetVersionInfoEventNetReq = NetReqOf<GetVersionInfoEvent>;
using GetVersionInfoEventLocalReq = LocalReqOf<GetVersionInfoEvent>;
