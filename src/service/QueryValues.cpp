#include "service/QueryValues.hpp"

#include <charconv>
#include <ctime>

namespace Service::QueryValues {

std::string Text(const Accounts::Query& query, const std::string& key)
{
    const auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

std::int64_t Int(const Accounts::Query& query, const std::string& key)
{
    const std::string text = Text(query, key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw Refused(400, key + " is not a whole number");
    return value;
}

std::string Today(std::int64_t nowMs)
{
    const std::time_t seconds = static_cast<std::time_t>(nowMs / 1000);
    std::tm utc {};
    gmtime_r(&seconds, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

} // namespace Service::QueryValues
