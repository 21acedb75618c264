#pragma once

#include "backend/BuffSaveData.hpp"
#include "frame/startup/IBackendServices.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The player profile in memory, filled by the request families' answers. The state belongs to the
// current Runtime. Setting life, diamond or coin to a different value sends LifeCountChanged
// (a LifeChangeArgs), DiamondCountChanged or CoinCountChanged (the change as an int) at once.
// Main thread only.
class PersistantData final {
public:
    static std::string& userId();
    // The last login created the account.
    static bool& IsRegister();
    static std::int64_t& lifesRegainStamp(); // milliseconds since 1970 UTC
    static std::map<int, int>& itemDict(); // item id -> count
    static std::map<int, LevelInfoData>& levelDataDict(); // level id -> record
    static std::map<int, BuffSaveData>& buffDict(); // buff id -> record; written by BuffSaveDataManager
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

    // Resets the profile for a run: no items, buffs or levels, 0 diamonds and stars, 5 lives,
    // regain stamp 0; coins and the user id stay. Sends the change events of the setters it uses.
    static void InitData();
    // The level the player stands on: 1 without records; otherwise the highest recorded level,
    // or the next one when it is won and the level table's last row lies beyond it.
    static int CurrentLevel();
    // CurrentLevel is at most 1 and a life is left.
    static bool IsUserWhoNotCompletedFirstLevelAndLifeIsCompleted();

private:
    std::string userId_;
    bool isRegister_ = false;
    int star_ = 0;
    int life_ = 0;
    int diamond_ = 0;
    int coin_ = 0;
    std::int64_t lifesRegainStamp_ = 0;
    std::map<int, int> itemDict_;
    std::map<int, LevelInfoData> levelDataDict_;
    std::map<int, BuffSaveData> buffDict_;
    std::vector<LevelInfoData> allLevelInfoList_;
};
