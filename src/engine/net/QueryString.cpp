#include "engine/net/QueryString.hpp"

namespace Engine {

std::string QueryString::PercentEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string QueryString::Encode(const Parameters& parameters)
{
    std::string out;
    for (const auto& [key, value] : parameters) {
        if (!out.empty())
            out += '&';
        out += PercentEncode(key);
        out += '=';
        out += PercentEncode(value);
    }
    return out;
}

std::string QueryString::Append(std::string_view url, const Parameters& parameters)
{
    std::string out(url);
    if (parameters.empty())
        return out;
    if (out.find('?') == std::string::npos)
        out += '?';
    else if (out.back() != '?' && out.back() != '&')
        out += '&';
    return out + Encode(parameters);
}

} // namespace Engine
