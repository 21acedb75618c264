/*
 * Turns ad types and origins into their member names by array position, so the arrays must keep
 * the order of the enumerations.
 */
#include "analytics/AdsTypes.hpp"

#include <array>

std::string EnumName(AdsType value)
{
    static constexpr std::array kNames { "None", "RewardVideoAds", "InterstitialAds", "SplashAds", "Feed",
        "Banner", "Interactive" };
    const int index = static_cast<int>(value);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                 : std::to_string(index);
}

std::string EnumName(AdsOrigin value)
{
    static constexpr std::array kNames { "MeadowAds", "HarborAds", "LocalAdNetwork", "SummitAds", "CanopyAds",
        "RiverAds" };
    // Origins count from 1: LocalAdNetwork, 3, reads position 2. An unknown 9 becomes 8 and is
    // printed as 9 again.
    const int index = static_cast<int>(value) - 1;
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                 : std::to_string(index + 1);
}
