#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

struct ChangeLevelStarArg {
    std::string userId;
    int levelId = 0;
    int levelStar = 0;
};

// Raises a level's stars (the level-complete pop-up, after an ad). On success with a level record
// in the reply it is kept and "ChangeLevelStarAck" is broadcast with its stars (int). The local
// save type raises the profile's record and acknowledges in a later pass. Main thread only.
class ChangeLevelStarEvent final : public FamilyEntries<ChangeLevelStarEvent, ChangeLevelStarArg> {
public:
    static constexpr const char* ClassName = "ChangeLevelStarEvent";
    static constexpr const char* ChangeLevelStarAck = "ChangeLevelStarAck";
    static constexpr const char* ACK = ChangeLevelStarAck;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/levelStar";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

using ChangeLevelStarNetReq = NetReqOf<ChangeLevelStarEvent>;
using ChangeLevelStarLocalReq = LocalReqOf<ChangeLevelStarEvent>;
