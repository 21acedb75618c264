#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Built-in resources: files shipped in the package folder, addressed by key without extension.
class Resources final {
public:
    // The text of assets/<key> with ".json", ".txt" or ".bytes" appended, tried in that order.
    // None when no such file exists (not logged; the caller knows what was missing) and when the
    // key would reach outside the package folder (logged as an error with the key).
    static std::optional<std::string> LoadText(std::string_view key);
};

} // namespace Engine
