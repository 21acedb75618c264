#pragma once

#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Settings of a magic hat: its charges, how much it spawns and the entity kind it makes.
struct MagicHatEntityData {
    int MaxChargeCount = 0;
    int MaxGenCountPerUnit = 0;
    int MaxGenCountPerChargeFull = 0;
    int targetEntityType = 0;
    int targetType = 0;
};
ENGINE_JSON_RECORD(MagicHatEntityData, MaxChargeCount, MaxGenCountPerUnit, MaxGenCountPerChargeFull,
    targetEntityType, targetType)

} // namespace MatchCore::Data
