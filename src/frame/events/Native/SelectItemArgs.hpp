#pragma once

namespace Native {

// Payload of SelectStartLevelBoost; sent only for pre-level boosters (item type 0).
struct SelectItemArgs final {
    int itemID = 0; // id in the item table
    int itemEffect = 0; // an ItemEffectType value
};

} // namespace Native
