#pragma once

#include "engine/json/JsonRecord.hpp"
#include "frame/bundles/AssetBundleSettings.hpp"
#include "frame/data/GameDataSettings.hpp"
#include "frame/runtime/SaveType.hpp"
#include "frame/startup/HotfixSettings.hpp"

#include <string>

enum class GameLanguage { Chinese = 0, English = 1, ChineseTraditional = 2 };

// The game's main configuration, read from the package file "Config/ConfigSettings.json" (the
// three settings it refers to are nested objects of it). A missing key keeps the default below.
struct ConfigSettings {
    std::string BundleIdentifier;
    int AppID = 0;
    bool useGM = false;
    bool showLog = true;
    // At start: empty the asset-bundle cache / delete the preference keys (the device identity stays).
    bool isCleanCache = false;
    bool isCleanPrefs = false;
    SaveType saveType = SaveType::LocalSave;
    GameLanguage gameLanguage = GameLanguage::Chinese;
    ::HotfixSettings HotfixSettings;
    GameDataModule::GameDataSettings gameDataSettings;
    bool useBundles = false;
    ::AssetBundleSettings assetBundleSettings;
};
ENGINE_JSON_RECORD(ConfigSettings, BundleIdentifier, AppID, useGM, showLog, isCleanCache, isCleanPrefs,
    saveType, gameLanguage, HotfixSettings, gameDataSettings, useBundles, assetBundleSettings)

// The member name of `language` ("Chinese", "English", "ChineseTraditional").
const char* GameLanguageName(GameLanguage language);
