#pragma once

#include "engine/json/JsonRecord.hpp"

#include <string>

enum class DLLServer { Local = 0, Server = 1 };

// Where the hot-update layer's code would be fetched from. The layer is built into the program and
// no flow loads code, so nothing reads it; it is kept so the configuration file keeps its shape.
struct HotfixSettings {
    ::DLLServer DLLServer = ::DLLServer::Local;
    std::string DLLUrl;
};
ENGINE_JSON_RECORD(HotfixSettings, DLLServer, DLLUrl)
