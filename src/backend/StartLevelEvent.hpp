#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct StartLevelArgs {
    std::string userId;
    int levelId = 0;
};

// The start-level request, reached through the bridge as "StartLevelEvent"."SendEvent". The
// server takes a life. On success the reply's user and items go into the profile and
// "StartLevelAck" (no payload) is broadcast; "HideLoadingMask" follows in every case. The local
// save type lets every start through in a later pass. Main thread only.
class StartLevelEvent final : public FamilyEntries<StartLevelEvent, StartLevelArgs> {
public:
    static constexpr const char* ClassName = "StartLevelEvent";
    static constexpr const char* StartLevel_ACK = "StartLevelAck";
    static constexpr const char* ACK = StartLevel_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/startLevel";

    // Send for the profile's user id.
    static void SendEvent(int levelId);

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using StartLevelNetReq = NetReqOf<StartLevelEvent>;
using StartLevelLocalReq = LocalReqOf<StartLevelEvent>;
