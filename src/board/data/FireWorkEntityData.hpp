#pragma once

#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Settings of a firework blocker: how many charges fire it and what charges it.
struct FireWorkEntityData {
    int ChargeCount = 0;
    int ChargeType = 0;
};
ENGINE_JSON_RECORD(FireWorkEntityData, ChargeCount, ChargeType)

} // namespace MatchCore::Data
