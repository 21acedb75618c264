#include "backend/ParamMap.hpp"

std::string ParamMap::TextOf(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return {};
}

std::string ParamMap::Text(const std::string& key) const
{
    for (const auto& [name, value] : entries_)
        if (name == key)
            return TextOf(value);
    return {};
}

std::string ParamMap::Keys() const
{
    std::string out;
    for (const auto& [name, value] : entries_)
        out += (out.empty() ? "" : ",") + name;
    return out;
}
