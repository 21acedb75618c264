#pragma once

#include "engine/core/Runtime.hpp"

#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

// The text of a table the game ships ("JsonData/<name>.json"); empty when it is missing.
inline std::string ShippedTable(const std::string& name)
{
    std::ifstream file(Engine::ShippedAssetsDir() / "JsonData" / (name + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace TestSupport
