#pragma once

#include "frame/startup/IAnalyticsServices.hpp"

#include <string>

namespace MatchCore::Statistics {

enum class GuideEndType : int { success = 0, skip = 1 };
enum class EarnCurrencyType : int { no_get_way = 0, sign_in = 1, get_coin_by_ad = 2, get_diamond_by_ad = 3 };

// Member names, as the sinks send them; an unknown value gives its number.
std::string EnumName(LevelEndType value);
std::string EnumName(GuideEndType value);
std::string EnumName(EarnCurrencyType value);

} // namespace MatchCore::Statistics

enum class CurrencyType : int { no_get_way = 0, coin = 1, diamond = 2 };
enum class LoginType : int { None = 0, UserName = 1, SocialAccount = 2, Guest = 3, MachineCode = 4 };

std::string EnumName(CurrencyType value);
std::string EnumName(LoginType value);

// What a purchase cost: `method` names what it was spent on.
struct CostCurrencyArgs {
    CurrencyType currencyType = CurrencyType::no_get_way;
    int value = 0;
    std::string method;
};

struct EarnCurrencyArgs {
    CurrencyType currencyType = CurrencyType::no_get_way;
    int value = 0;
    MatchCore::Statistics::EarnCurrencyType method = MatchCore::Statistics::EarnCurrencyType::no_get_way;
};
