/*
 * Turns the analytics enumerations into the text that is sent. Each overload hands its list of
 * names to one shared lookup, so a name's position must equal its enumerator's value.
 */
#include "analytics/AnalyticsEnums.hpp"

#include <array>

namespace {

// The size comes from the list itself, so adding a name widens the range: with three names, 2
// gives the third and 3 gives "3".
template <std::size_t N> std::string Name(const std::array<const char*, N>& names, int value)
{
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

} // namespace

namespace MatchCore::Statistics {

std::string EnumName(LevelEndType value)
{
    return Name(std::array { "UnCompleted", "Success", "Fail" }, static_cast<int>(value));
}

std::string EnumName(GuideEndType value)
{
    return Name(std::array { "success", "skip" }, static_cast<int>(value));
}

std::string EnumName(EarnCurrencyType value)
{
    return Name(std::array { "no_get_way", "sign_in", "get_coin_by_ad", "get_diamond_by_ad" },
        static_cast<int>(value));
}

} // namespace MatchCore::Statistics

std::string EnumName(CurrencyType value)
{
    return Name(std::array { "no_get_way", "coin", "diamond" }, static_cast<int>(value));
}

std::string EnumName(LoginType value)
{
    // AnalyticsServices casts a plain number to this type, so values outside the list can arrive;
    // 7 gives "7".
    return Name(
        std::array { "None", "UserName", "SocialAccount", "Guest", "MachineCode" }, static_cast<int>(value));
}
