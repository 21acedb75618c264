#pragma once

#include "board/data/EntityAdditionalAttribute.hpp"

namespace MatchCore::Data {

// One entity placed by a level file.
struct EntityData {
    int EntityType = 0; // an EntityType number
    int Type = 0; // the kind within the entity type: FairyType, PropType, BlockType, PartType
    int Floor = 0; // layers of a blocker or edge wall
    // Queued generator entity: the generator's column. Blocker larger than one square: its anchor.
    int OriginalPosX = 0;
    int OriginalPosY = 0;
    bool IsRotate = false;
    EntityAdditionalAttribute AdditionalAttribute;
};
ENGINE_JSON_RECORD(
    EntityData, EntityType, Type, Floor, OriginalPosX, OriginalPosY, IsRotate, AdditionalAttribute)

} // namespace MatchCore::Data
