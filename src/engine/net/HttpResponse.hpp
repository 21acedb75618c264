#pragma once

#include <string>

namespace Engine {

// How a request ended. `complete` is true when the whole response arrived, whatever its status;
// a time-out, a failed connection or a body cut short leave it false, with status 0 and no body.
struct HttpResponse {
    bool complete = false;
    long status = 0;
    std::string body;
    // Empty when complete with a status below 400; otherwise what went wrong, for the log.
    std::string error;
    bool timedOut = false;
    bool connectionFailed = false;

    // The whole body arrived with a 2xx status.
    bool Ok() const { return complete && status >= 200 && status < 300; }
};

} // namespace Engine
