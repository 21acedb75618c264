#pragma once

#include "backend/RequestFamily.hpp"

#include <string>

// The four activity claims of the activity manager: each a POST of R + Path with the package it
// grants. Their acknowledgement carries whether the server granted it (bool).

struct ActivitySignInArgs {
    std::string userId;
    int packageId = 0;
};
struct ActivityPrizeWheelEventArgs {
    std::string userId;
    int packageId = 0;
    bool isWatchAds = false;
};
struct ActivityStarGiftEventArgs {
    std::string userId;
    int packageId = 0;
};
struct ActivityFreeGiftArgs {
    std::string userId;
    int packageId = 0;
};

class ActivitySignInEvent final : public FamilyEntries<ActivitySignInEvent, ActivitySignInArgs> {
public:
    static constexpr const char* ClassName = "ActivitySignInEvent";
    static constexpr const char* ActivitySignInEvent_ACK = "ActivitySignInEventAck";
    static constexpr const char* ACK = ActivitySignInEvent_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "activity/signin";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

class ActivityPrizeWheelEventEvent final
    : public FamilyEntries<ActivityPrizeWheelEventEvent, ActivityPrizeWheelEventArgs> {
public:
    static constexpr const char* ClassName = "ActivityPrizeWheelEventEvent";
    static constexpr const char* PrizeWheelEvent_ACK = "PrizeWheelEventAck";
    static constexpr const char* ACK = PrizeWheelEvent_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "/activity/prizeWheel";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

class ActivityStarGiftEvent final : public FamilyEntries<ActivityStarGiftEvent, ActivityStarGiftEventArgs> {
public:
    static constexpr const char* ClassName = "ActivityStarGiftEvent";
    static constexpr const char* StarGift_Event_ACK = "StarGiftEventACK";
    static constexpr const char* ACK = StarGift_Event_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "/activity/starGift";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

class ActivityFreeGiftEvent final : public FamilyEntries<ActivityFreeGiftEvent, ActivityFreeGiftArgs> {
public:
    static constexpr const char* ClassName = "ActivityFreeGiftEvent";
    static constexpr const char* ActivityFreeGift_ACK = "ActivityFreeGiftAck";
    static constexpr const char* ACK = ActivityFreeGift_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "activity/freeGift";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

using ActivitySignInNetReq = NetReqOf<ActivitySignInEvent>;
using ActivitySignInLocalReq = LocalReqOf<ActivitySignInEvent>;
using ActivityPrizeWheelEventNetReq = NetReqOf<ActivityPrizeWheelEventEvent>;
using ActivityPrizeWheelEventLocalReq = LocalReqOf<ActivityPrizeWheelEventEvent>;
using ActivityStarGiftEventNetReq = NetReqOf<ActivityStarGiftEvent>;
using ActivityStarGiftEventLocalReq = LocalReqOf<ActivityStarGiftEvent>;
using ActivityFreeGiftNetReq = NetReqOf<ActivityFreeGiftEvent>;
using ActivityFreeGiftLocalReq = LocalReqOf<ActivityFreeGiftEvent>;
