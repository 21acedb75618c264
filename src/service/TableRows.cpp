#include "service/TableRows.hpp"

namespace Service::TableRows {

int IntOf(const nlohmann::json& row, const char* key)
{
    const auto it = row.find(key);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::vector<int> IntsOf(const nlohmann::json& row, const char* key)
{
    std::vector<int> out;
    const auto it = row.find(key);
    if (it != row.end() && it->is_array())
        for (const auto& value : *it)
            if (value.is_number_integer())
                out.push_back(value.get<int>());
    return out;
}

} // namespace Service::TableRows
