#pragma once

#include "service/Accounts.hpp"

#include <cstdint>
#include <string>

// What the endpoints read of a query, and the day of a time stamp.
namespace Service::QueryValues {

// The value of `key`, empty when absent.
std::string Text(const Accounts::Query& query, const std::string& key);
// The value of `key` as a whole number; Refused (400) when absent or not one.
std::int64_t Int(const Accounts::Query& query, const std::string& key);
// The universal-time day of `nowMs` (milliseconds since 1970) as "YYYY-MM-DD".
std::string Today(std::int64_t nowMs);

} // namespace Service::QueryValues
