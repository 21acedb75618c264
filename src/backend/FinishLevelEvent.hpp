#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct FinishLevelArgs {
    int levelId = 0;
    std::string userId;
    int bonusCoin = 0;
    int score = 0;
    bool isWin = false;
    int levelStar = 0;
};

// The finish-level request, reached through the bridge as "FinishLevelEvent"."SendEvent". On
// success the reply's level, buffs, items and user go into the profile, in that order, and
// "FinishLevelAck" is broadcast with the sent win flag (bool); "HideLoadingMask" follows in every
// case. The local save type keeps the result in the profile at once (a win counts a won play,
// keeps the better score and stars and adds the bonus coins; a loss counts a failed play) and
// acknowledges in a later pass. Main thread only.
class FinishLevelEvent final : public FamilyEntries<FinishLevelEvent, FinishLevelArgs> {
public:
    static constexpr const char* ClassName = "FinishLevelEvent";
    static constexpr const char* FinishLevel_ACK = "FinishLevelAck";
    static constexpr const char* ACK = FinishLevel_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "/base/finishLevel";

    // Send for the profile's user id.
    static void SendEvent(int level, int bonus, int scoreValue, bool isWin, int levelStar);

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using FinishLevelNetReq = NetReqOf<FinishLevelEvent>;
using FinishLevelLocalReq = LocalReqOf<FinishLevelEvent>;
