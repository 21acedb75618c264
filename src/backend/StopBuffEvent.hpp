#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct StopBuffArgs {
    std::string userId;
    int type = 0; // the buff id
};

// Ends a single-use buff (the buff manager, through the bridge as "StopBuffEvent"."SendEvent").
// The reply's buffs go into the profile and "StopBuffAck" is broadcast. The local save type ends
// the buff now and acknowledges in a later pass. Main thread only.
class StopBuffEvent final : public FamilyEntries<StopBuffEvent, StopBuffArgs> {
public:
    static constexpr const char* ClassName = "StopBuffEvent";
    static constexpr const char* StopBuff_ACK = "StopBuffAck";
    static constexpr const char* ACK = StopBuff_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/stopBuff";

    // Send for the profile's user id.
    static void SendEvent(int buffID);

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using StopBuffNetReq = NetReqOf<StopBuffEvent>;
using StopBuffLocalReq = LocalReqOf<StopBuffEvent>;
