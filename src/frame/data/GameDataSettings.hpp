#pragma once

#include "engine/json/JsonRecord.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace GameDataModule {

// Where the data tables come from; part of the game's configuration.
struct GameDataSettings {
    // Always read the tables packaged with the game.
    bool useLocalData = false;
    std::string VersionFileName = "DataVersion.json";
    // Kept in the configuration; nothing reads it.
    std::vector<std::string> DataServerUrlList;

    // The cache of downloaded tables: the temporary cache folder's "JsonData". Needs a Runtime.
    static std::filesystem::path LocalSavePath();
    // The packaged tables: the package folder's "JsonData". Needs a Runtime.
    static std::filesystem::path PackagePath();
};
ENGINE_JSON_RECORD(GameDataSettings, useLocalData, VersionFileName, DataServerUrlList)

} // namespace GameDataModule
