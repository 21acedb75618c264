#include "service/ServiceTables.hpp"

#include "service/TableRows.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace Service {
namespace {

nlohmann::json ReadList(const std::filesystem::path& folder, const std::string& table)
{
    std::ifstream in(folder / (table + ".json"));
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    const std::string listKey = table.substr(0, table.size() - 3) + "List"; // "...DataSet" -> "...DataList"
    if (!document.is_object() || !document.contains(listKey) || !document[listKey].is_array()) {
        std::cerr << "gameserver: " << (folder / (table + ".json")).string() << ": no " << listKey << "\n";
        return nlohmann::json::array();
    }
    return document[listKey];
}

using TableRows::IntOf;
using TableRows::IntsOf;

} // namespace

ServiceTables::ServiceTables(const std::filesystem::path& folder)
{
    for (const auto& row : ReadList(folder, "NormalConstantDataSet")) {
        if (!row.is_object() || !row.contains("key") || !row["key"].is_string())
            continue;
        std::vector<std::string> values;
        if (row.contains("valuesList") && row["valuesList"].is_array())
            for (const auto& value : row["valuesList"])
                if (value.is_string())
                    values.push_back(value.get<std::string>());
        constants_[row["key"].get<std::string>()] = std::move(values);
    }
    for (const auto& row : ReadList(folder, "PackageDataSet")) {
        if (!row.is_object())
            continue;
        packages_[IntOf(row, "id")] = Package { IntOf(row, "coin"), IntOf(row, "diamond"), IntOf(row, "life"),
            IntOf(row, "star"), IntsOf(row, "itemIdList"), IntsOf(row, "itemNumList"),
            IntsOf(row, "buffIdList"), IntsOf(row, "buffCountList") };
    }
    for (const auto& row : ReadList(folder, "RewardsDataSet"))
        if (row.is_object())
            rewards_[IntOf(row, "id")] = IntOf(row, "packageId");
    for (const auto& row : ReadList(folder, "BuffDataSet"))
        if (row.is_object())
            buffs_[IntOf(row, "id")] = Buff { IntOf(row, "type"), IntOf(row, "duration") };
    for (const char* table : { "ActivityDataSet", "SignInGiftDataSet", "StarGiftDataSet", "PrizeWheelDataSet",
             "PrizeWheelGroupDataSet", "FreeGiftDataSet" })
        activityTables_[table] = ReadList(folder, table);
}

const nlohmann::json& ServiceTables::Rows(const std::string& table) const
{
    static const nlohmann::json none = nlohmann::json::array();
    const auto it = activityTables_.find(table);
    return it == activityTables_.end() ? none : it->second;
}

int ServiceTables::Constant(const std::string& key, int fallback) const
{
    const auto it = constants_.find(key);
    if (it == constants_.end() || it->second.empty())
        return fallback;
    try {
        return std::stoi(it->second.front());
    } catch (const std::exception&) {
        return fallback;
    }
}

std::vector<int> ServiceTables::ConstantList(const std::string& key) const
{
    std::vector<int> out;
    if (const auto it = constants_.find(key); it != constants_.end())
        for (const auto& value : it->second)
            try {
                out.push_back(std::stoi(value));
            } catch (const std::exception&) {
            }
    return out;
}

const ServiceTables::Package* ServiceTables::FindPackage(int id) const
{
    const auto it = packages_.find(id);
    return it == packages_.end() ? nullptr : &it->second;
}

int ServiceTables::RewardPackage(int rewardsId) const
{
    const auto it = rewards_.find(rewardsId);
    return it == rewards_.end() ? 0 : it->second;
}

const ServiceTables::Buff* ServiceTables::FindBuff(int id) const
{
    const auto it = buffs_.find(id);
    return it == buffs_.end() ? nullptr : &it->second;
}

} // namespace Service
