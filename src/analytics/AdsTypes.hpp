#pragma once

#include <string>

enum class AdsType : int {
    None = 0,
    RewardVideoAds = 1,
    InterstitialAds = 2,
    SplashAds = 3,
    Feed = 4,
    Banner = 5,
    Interactive = 6,
};

// The ad networks an ad can come from; LocalAdNetwork is the one the game's sink wraps.
enum class AdsOrigin : int {
    MeadowAds = 1,
    HarborAds = 2,
    LocalAdNetwork = 3,
    SummitAds = 4,
    CanopyAds = 5,
    RiverAds = 6,
};

// Member names, as analytics receives them; an unknown value gives its number.
std::string EnumName(AdsType value);
std::string EnumName(AdsOrigin value);
