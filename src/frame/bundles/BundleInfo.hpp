#pragma once

#include "engine/json/JsonRecord.hpp"

#include <cstdint>
#include <string>

// One bundle of a version file.
struct BundleInfo {
    std::string Name;
    // The 128-bit content hash as 32 hexadecimal digits (lowercase once read).
    std::string Hash;
    // The CRC-32 of the bundle file; 0 leaves it unchecked.
    std::uint32_t CRC = 0;
    int LoadStage = 0;
    // A resident bundle: never unloaded.
    bool Permanent = false;
};
ENGINE_JSON_RECORD(BundleInfo, Name, Hash, CRC, LoadStage, Permanent)
