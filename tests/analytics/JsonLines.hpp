#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace TestSupport {

// The records of a JSON-lines file; none when it does not exist.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path)
{
    std::vector<nlohmann::json> records;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        records.push_back(nlohmann::json::parse(line));
    return records;
}

// The "event" fields of the records whose "op" is "event", in order.
inline std::vector<std::string> EventNames(const std::vector<nlohmann::json>& records)
{
    std::vector<std::string> names;
    for (const nlohmann::json& record : records)
        if (record.value("op", "") == "event")
            names.push_back(record.value("event", ""));
    return names;
}

} // namespace TestSupport
