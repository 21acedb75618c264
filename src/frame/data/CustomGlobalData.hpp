#pragma once

#include <string_view>

namespace GameDataModule {

// Text colours of the level difficulties (LevelData::difficulty 1, 2, 3) and the effects folder.
struct CustomGlobalData final {
    static constexpr std::string_view NORMAL_UI_HEXADECIMAL_TEXT_COLOR = "#985523";
    static constexpr std::string_view HARD_UI_HEXADECIMAL_TEXT_COLOR = "#7951B4";
    static constexpr std::string_view CRAZY_UI_HEXADECIMAL_TEXT_COLOR = "#B04348";
    static constexpr std::string_view EFFECT_FOLDER_PATH = "MatchCoreEffects/";
};

} // namespace GameDataModule
