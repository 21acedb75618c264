#include "frame/startup/ConfigSettings.hpp"

const char* GameLanguageName(GameLanguage language)
{
    switch (language) {
    case GameLanguage::Chinese:
        return "Chinese";
    case GameLanguage::English:
        return "English";
    case GameLanguage::ChineseTraditional:
        return "ChineseTraditional";
    }
    return "Chinese";
}
