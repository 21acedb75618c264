#pragma once

#include "backend/BuffSaveData.hpp"
#include "frame/startup/IBackendServices.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One item id and a count.
struct ItemInfo {
    int id = 0;
    int num = 0;
};
// A finished guide.
struct GuideInfoData {
    int id = 0;
};
// The watch count of one ad placement and the date text the server sent with it.
struct AdsInfoData {
    int id = 0;
    int watchTimes = 0;
    std::string date;
};
// A claimed reward: the server's record id, the owner, the reward id.
struct RewardInfoData {
    int id = 0;
    std::string userId;
    int rewardsId = 0;
};
// One social account bound to a user.
struct SdkData {
    int id = 0;
    std::string platform;
    std::string userId;
    std::string sdkId;
};

enum class UserLabel { Normal = 2, BigR = 4 };

// The player profile in memory, filled by the request families' replies (the server is its only
// source). The state belongs to the current Runtime. Setting life, diamond or coin to a different
// value sends LifeCountChanged (a LifeChangeArgs), DiamondCountChanged or CoinCountChanged (the
// change as an int) at once, after the value is stored. Main thread only.
class PersistantData final {
public:
    static std::string& userId();
    static int& currentSelectLevel();
    static std::int64_t& lifesRegainStamp(); // milliseconds since 1970 UTC
    static float& MusicValue();
    static float& SoundValue();
    static std::map<int, int>& itemDict(); // item id -> count
    static std::map<int, AdsInfoData>& adsDataDict();
    static std::map<int, GuideInfoData>& guideDataDict();
    static std::map<int, LevelInfoData>& levelDataDict(); // level id -> record
    static std::map<int, RewardInfoData>& rewardDataDict(); // by rewardsId
    static std::map<int, BuffSaveData>& buffDict(); // buff id -> record; written by BuffSaveDataManager
    static int& Code();
    static std::string& Message();
    // The last login created the account.
    static bool& IsRegister();
    static std::vector<ItemInfo>& itemList();
    static std::vector<SdkData>& SDKList();
    static std::string& BindUserId();
    // The records of levelDataDict in level-id order, refilled at each read; the same list object
    // every time.
    static const std::vector<LevelInfoData>& allLevelInfoList();

    static int star();
    static void star(int value);
    static int life();
    static void life(int value);
    static int diamond();
    static void diamond(int value);
    static int coin();
    static void coin(int value);

    // Resets the profile for a run: no items, 0 diamonds (announced when it changes), 0 stars,
    // 5 lives (announced), regain stamp 0, then empty buffs, ads, guides, levels and rewards.
    // Coins, the user id and the binding values stay.
    static void InitData();
    // The level the player stands on: 1 without records; otherwise the highest recorded level,
    // or the next one when it is won and the level table's last row lies beyond it.
    static int CurrentLevel();
    // The failed plays of CurrentLevel; 0 without its record.
    static int FailedCount();
    static bool IsNewRegistUser() { return IsRegister(); }
    // CurrentLevel is at most 1 and a life is left.
    static bool IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted();

private:
    std::string userId_;
    int currentSelectLevel_ = 0;
    std::vector<int> vs_;
    bool isRegister_ = false;
    int star_ = 0;
    int life_ = 0;
    int diamond_ = 0;
    int coin_ = 0;
    float musicValue_ = 1.0f;
    float soundValue_ = 1.0f;
    std::int64_t lifesRegainStamp_ = 0;
    std::map<int, int> itemDict_;
    std::map<int, AdsInfoData> adsDataDict_;
    std::map<int, GuideInfoData> guideDataDict_;
    std::map<int, LevelInfoData> levelDataDict_;
    std::map<int, RewardInfoData> rewardDataDict_;
    std::map<int, BuffSaveData> buffDict_;
    int code_ = 0;
    std::string message_;
    std::vector<ItemInfo> itemList_;
    std::vector<SdkData> sdkList_;
    std::string bindUserId_;
    std::vector<LevelInfoData> allLevelInfoList_;
};
