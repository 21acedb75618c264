#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post };

// One request as the caller describes it; the client copies it.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url; // full address, query included (see QueryString); http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers; // name, value
    std::string body; // sent with a POST
    double timeoutSeconds = 0.0; // whole transfer, real seconds; 0 = none
    // The largest body taken: a longer reply is aborted and ends as an error, with no body.
    // The default suits API replies; downloads of tables and bundles set their own.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;

    static constexpr std::size_t kDefaultMaxBodyBytes = 4u << 20;
};

} // namespace Engine
