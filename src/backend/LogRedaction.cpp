#include "backend/LogRedaction.hpp"

#include <regex>

namespace {

constexpr std::size_t kHead = 160;

} // namespace

std::string LogRedaction::Body(std::string_view text)
{
    static const std::regex accountValue(
        R"re(("(?:userId|machineCode|sdkId|newUserId|accessToken)"\s*:\s*)("(?:[^"\\]|\\.)*"|-?\d+))re");
    std::string masked = std::regex_replace(std::string(text), accountValue, "$1\"***\"");
    if (masked.size() > kHead)
        masked = masked.substr(0, kHead) + "...(" + std::to_string(text.size()) + " bytes)";
    return masked;
}
