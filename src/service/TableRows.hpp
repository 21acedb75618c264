#pragma once

#include <nlohmann/json.hpp>

#include <vector>

// What the service reads of one row of a shipped table.
namespace Service::TableRows {

// The row's whole number under `key`; 0 when absent or not one.
int IntOf(const nlohmann::json& row, const char* key);
// The whole numbers of the row's list under `key`, skipping any other value; empty when absent.
std::vector<int> IntsOf(const nlohmann::json& row, const char* key);

} // namespace Service::TableRows
