#pragma once

#include "backend/RequestFamily.hpp"

#include <string>
#include <vector>

// The families that grant, spend and record the player's resources, items, ads and guides. Each
// is a POST of R + Path; its reply's blocks go into the profile before its acknowledgement.

struct AddBaseResourceArgs {
    std::string userId;
    int life = 0;
    int coin = 0;
    int diamond = 0;
    int star = 0;
};

// Adds lives, coins, diamonds and stars (the buy-lives window). Acknowledged ("AddBaseResource")
// only on success; a rise of lives first sends LifeCountChanged with OtherWay.
class AddBaseResourceEvent final : public FamilyEntries<AddBaseResourceEvent, AddBaseResourceArgs> {
public:
    static constexpr const char* ClassName = "AddBaseResourceEvent";
    static constexpr const char* AddBaseResource_ACK = "AddBaseResource";
    static constexpr const char* ACK = AddBaseResource_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/addBaseResource";

    using FamilyEntries::Send;
    // Send for the profile's user id.
    static void Send(int coin, int star, int diamond, int life);
    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

struct AddPackageArgs {
    std::string userId;
    int packageId = 0;
};

// Grants a package of the package table (the reward manager).
class AddPackageEvent final : public FamilyEntries<AddPackageEvent, AddPackageArgs> {
public:
    static constexpr const char* ClassName = "AddPackageEvent";
    static constexpr const char* AddPackage_ACK = "AddPackageAck";
    static constexpr const char* ACK = AddPackage_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/addPackage";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

struct AddRewardsArgs {
    std::string userId;
    int rewardsId = 0;
};

// Claims a reward of the reward table once; a claimed reward is kept in the profile's rewards.
class AddRewardsEvent final : public FamilyEntries<AddRewardsEvent, AddRewardsArgs> {
public:
    static constexpr const char* ClassName = "AddRewardsEvent";
    static constexpr const char* AddRewards_ACK = "AddRewardsAck";
    static constexpr const char* ACK = AddRewards_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/addRewards";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

struct ItemAddEventArgs {
    std::string userId;
    std::vector<int> itemList;
    std::vector<int> itemNumList;
};

// Adds items (the buy-item pop-up). The acknowledgement carries the item ids added (a
// std::vector<int>): those sent when the server took them, none when it refused. The local save
// type adds the counts to the profile and acknowledges in a later pass.
class ItemAddEvent final : public FamilyEntries<ItemAddEvent, ItemAddEventArgs> {
public:
    static constexpr const char* ClassName = "ItemAddEvent";
    static constexpr const char* ItemAddEvent_ACK = "ItemAddEventAck";
    static constexpr const char* ACK = ItemAddEvent_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/addItem";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
    static void AnswerLocally(const Args& args);
};

struct ItemUseEventArgs {
    std::string userId;
    std::vector<int> itemList;
    std::vector<int> itemNumList;
};

// Spends items (the in-level item manager).
class ItemUseEvent final : public FamilyEntries<ItemUseEvent, ItemUseEventArgs> {
public:
    static constexpr const char* ClassName = "ItemUseEvent";
    static constexpr const char* ItemUseEvent_ACK = "ItemUseEventAck";
    static constexpr const char* ACK = ItemUseEvent_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/costItem";

    using FamilyEntries::Send;
    // Send one item for the profile's user id.
    static void Send(int itemID, int count);
    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

struct WatchAdsArgs {
    std::string userId;
    int adsId = 0;
};

// Records a watched ad.
class WatchAdsEvent final : public FamilyEntries<WatchAdsEvent, WatchAdsArgs> {
public:
    static constexpr const char* ClassName = "WatchAdsEvent";
    static constexpr const char* WatchAds_ACK = "WatchAdsAck";
    static constexpr const char* ACK = WatchAds_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/showAd";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

struct FinishGuideArgs {
    std::string userId;
    int guideId = 0;
};

// Records a finished guide; the reply is not read.
class FinishGuideEvent final : public FamilyEntries<FinishGuideEvent, FinishGuideArgs> {
public:
    static constexpr const char* ClassName = "FinishGuideEvent";
    static constexpr const char* FinishGuide_ACK = "FinishGuideAck";
    static constexpr const char* ACK = FinishGuide_ACK;
    static constexpr RequestType Method = RequestType::Post;
    static constexpr ServerRoot Root = ServerRoot::R;
    static constexpr const char* Path = "base/finishGuide";

    static void AddParams(const Args& args, ParamMap& param);
    static void OnReply(const Args& args, const std::string& res, const ParamMap& param);
};

using AddBaseResourceNetReq = NetReqOf<AddBaseResourceEvent>;
using AddBaseResourceLocalReq = LocalReqOf<AddBaseResourceEvent>;
using AddPackageNetReq = NetReqOf<AddPackageEvent>;
using AddPackageLocalReq = LocalReqOf<AddPackageEvent>;
using AddRewardsNetReq = NetReqOf<AddRewardsEvent>;
using AddRewardsLocalReq = LocalReqOf<AddRewardsEvent>;
using ItemAddEventNetReq = NetReqOf<ItemAddEvent>;
using ItemAddEventLocalReq = LocalReqOf<ItemAddEvent>;
using ItemUseEventNetReq = NetReqOf<ItemUseEvent>;
using ItemUseEventLocalReq = LocalReqOf<ItemUseEvent>;
using WatchAdsNetReq = NetReqOf<WatchAdsEvent>;
using WatchAdsLocalReq = LocalReqOf<WatchAdsEvent>;
using FinishGuideNetReq = NetReqOf<FinishGuideEvent>;
using FinishGuideLocalReq = LocalReqOf<FinishGuideEvent>;
