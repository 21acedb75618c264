#pragma once

#include <string>
#include <string_view>

// What the log may show of a reply body: the values of account keys ("userId", "machineCode",
// "sdkId", "newUserId", "accessToken") masked, and the text cut after a short head with its full length.
class LogRedaction final {
public:
    LogRedaction() = delete;

    static std::string Body(std::string_view text);
};
