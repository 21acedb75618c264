#pragma once

#include "frame/data/ItemDataSet.hpp"

#include <vector>

namespace HotfixModule {

// The item table and the player's item counts, and the three calls the level controller makes
// by name when a booster is armed, used or put away. Main thread only.
class ItemDataManager final {
public:
    // Every item row of `itemType` (0 before the level, 2 in the level), in table order.
    static std::vector<GameDataModule::ItemData> GetItemDataByItemType(int itemType);
    // The row of `itemID`, or null.
    static const GameDataModule::ItemData* GetItemData(int itemID);
    // The profile's count of the item; 0 without an entry.
    static int GetItemCount(int itemID);
    // Lowers the profile's count by `count`, never below 0; nothing without an entry.
    static void UseItem(int itemID, int count);
    // The use-items request for `count` of the item.
    static void SendUseItemMessage(int itemID, int count);
    // The game events LockItems and UnlockItems (no payload).
    static void LockItems();
    static void UnlockItems();
    // Offers SendUseItemMessage, LockItems and UnlockItems to the level controller by name.
    static void RegisterBridge();
};

} // namespace HotfixModule
