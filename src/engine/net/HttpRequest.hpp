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
    // A body longer than this ends the transfer as an error (incomplete); 0 = no bound.
    std::size_t maxBodyBytes = 0;
};

} // namespace Engine
