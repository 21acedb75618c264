#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>
#include <vector>

// Settings of the data tables: always use the packaged tables, and the version file's name.
struct GameDataSettings {
    bool useLocalData = false;
    std::string VersionFileName = "DataVersion.json";
    std::vector<std::string> DataServerUrlList;
};
ENGINE_JSON_RECORD(GameDataSettings, useLocalData, VersionFileName, DataServerUrlList)
