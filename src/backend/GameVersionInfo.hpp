#pragma once

#include "engine/json/JsonRecord.hpp"

#include <map>
#include <string>
#include <vector>

// The backend's settings for one client version: the index of its server in ServerInfos and the
// data-table and bundle versions to fetch (0: the packaged ones).
struct GameVersionInfo {
    std::string versionNumber;
    int serverType = 0;
    int jsonVersion = 0;
    int bundleVersion = 0;
    int dllVersion = 0;
};
ENGINE_JSON_RECORD(GameVersionInfo, versionNumber, serverType, jsonVersion, bundleVersion, dllVersion)

// One server: a label, the game server root and the asset root (ending with "/").
struct ServerInfo {
    std::string description;
    std::string serverURL;
    std::string assetsURL;
};
ENGINE_JSON_RECORD(ServerInfo, description, serverURL, assetsURL)

struct WhiteUserID {
    std::string userId;
};
ENGINE_JSON_RECORD(WhiteUserID, userId)

// The version answer; GetMethod says where it came from.
struct GameVersionInfoCallBackArgs {
    std::string GetMethod;
    std::map<std::string, GameVersionInfo> GameVersionInfos;
    std::vector<WhiteUserID> WhiteList;
    std::vector<ServerInfo> ServerInfos;
};
ENGINE_JSON_RECORD(GameVersionInfoCallBackArgs, GetMethod, GameVersionInfos, WhiteList, ServerInfos)
