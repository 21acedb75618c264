#pragma once

#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Settings of a rope wall: the side of its square it stands on (a RelativeLocation number).
struct CrossRopeEntityData {
    int RelativeLocation = 0;
};
ENGINE_JSON_RECORD(CrossRopeEntityData, RelativeLocation)

} // namespace MatchCore::Data
