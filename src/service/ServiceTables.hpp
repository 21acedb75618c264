#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Service {

// What the service reads of the game's own data tables (the files the game ships): the new-player
// constants, the packages, the rewards and the buffs. A missing or malformed file leaves its table
// empty; every lookup of a missing row says so.
class ServiceTables final {
public:
    struct Package {
        int coin = 0, diamond = 0, life = 0, star = 0;
        std::vector<int> itemIdList, itemNumList, buffIdList, buffCountList;
    };
    struct Buff {
        int type = 0;
        int duration = 0; // seconds
    };

    // Reads the tables from `folder` (the game's JsonData folder).
    explicit ServiceTables(const std::filesystem::path& folder);

    // The constant's first value as an integer; `fallback` when missing.
    int Constant(const std::string& key, int fallback) const;
    std::vector<int> ConstantList(const std::string& key) const;
    const Package* FindPackage(int id) const;
    // The package a reward grants; 0 when the reward is unknown.
    int RewardPackage(int rewardsId) const;
    const Buff* FindBuff(int id) const;
    // The rows of an activity table ("SignInGiftDataSet", "StarGiftDataSet", "PrizeWheelDataSet",
    // "PrizeWheelGroupDataSet", "FreeGiftDataSet", "ActivityDataSet") in table order; empty when
    // the table is missing.
    const nlohmann::json& Rows(const std::string& table) const;

private:
    std::map<std::string, std::vector<std::string>> constants_;
    std::map<int, Package> packages_;
    std::map<int, int> rewards_;
    std::map<int, Buff> buffs_;
    std::map<std::string, nlohmann::json> activityTables_;
};

} // namespace Service
