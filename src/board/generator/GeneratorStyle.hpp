#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace MatchCore {

// The marker icon of a generator square (what spawns is decided by the spawn tables alone).
enum class GeneratorStyle : int {
    None = 0,
    Red = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    Green = 5,
    Bread = 6,
    AllBomb = 100,
    Bomb = 101,
    HorStrip = 102,
    VerStrip = 103,
    AirPlane = 104,
    Rainbow = 105,
    HorAndVerStrip = 106,
    AirPlaneAndHorStrip = 107,
    AirPlaneAndVerStrip = 108,
    AirPlaneAndBomb = 109,
    BombAndHorStrip = 110,
    BombAndVerStrip = 111,
    RainbowAndHorStrip = 112,
    RainbowAndVerStrip = 113,
    RainbowAndAirPlane = 114,
    RainbowAndBomb = 115,
    BombAndCookie = 116,
    HorStripAndCookie = 117,
    VerStripAndCookie = 118,
    AirPlaneAndCookie = 119,
    RainbowAndCookie = 120,
    Cookie = 200,
    Pizza = 201,
    CookieAndPizza = 202,
};

// The marker's sprite name (without the board atlas prefix); empty for a style without an icon.
constexpr std::string_view GeneratorStyleIcon(int style)
{
    constexpr std::array<std::pair<int, std::string_view>, 30> icons { {
        { 1, "Generator_02_01" },
        { 2, "Generator_02_04" },
        { 3, "Generator_02_03" },
        { 4, "Generator_02_05" },
        { 5, "Generator_02_02" },
        { 6, "Generator_02_30" },
        { 100, "Generator_02_29" },
        { 101, "Generator_02_09" },
        { 102, "Generator_02_06" },
        { 103, "Generator_02_07" },
        { 104, "Generator_02_08" },
        { 105, "Generator_02_10" },
        { 106, "Generator_02_19" },
        { 107, "Generator_02_20" },
        { 108, "Generator_02_23" },
        { 109, "Generator_02_26" },
        { 110, "Generator_02_21" },
        { 111, "Generator_02_24" },
        { 112, "Generator_02_22" },
        { 113, "Generator_02_25" },
        { 114, "Generator_02_27" },
        { 115, "Generator_02_28" },
        { 116, "Generator_02_16" },
        { 117, "Generator_02_13" },
        { 118, "Generator_02_14" },
        { 119, "Generator_02_15" },
        { 120, "Generator_02_17" },
        { 200, "Generator_02_11" },
        { 201, "Generator_02_12" },
        { 202, "Generator_02_18" },
    } };
    for (const auto& [value, icon] : icons)
        if (value == style)
            return icon;
    return {};
}

} // namespace MatchCore
