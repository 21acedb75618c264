#pragma once

#include "engine/json/JsonRecord.hpp"

namespace MatchCore::Data {

// Settings of a plank wall: the side of its square it stands on (a RelativeLocation number).
struct CrossPlankEntityData {
    int RelativeLocation = 0;
};
ENGINE_JSON_RECORD(CrossPlankEntityData, RelativeLocation)

} // namespace MatchCore::Data
