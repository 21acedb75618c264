#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Query strings with every key and value percent-encoded (all but letters, digits and "-._~").
class QueryString final {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static std::string PercentEncode(std::string_view text);
    // "k1=v1&k2=v2" in the order given; empty for no parameters.
    static std::string Encode(const Parameters& parameters);
    // `url` with the encoded parameters after "?" (or after "&" when it has a query already).
    // No parameters leave the url as it is.
    static std::string Append(std::string_view url, const Parameters& parameters);
};

} // namespace Engine
