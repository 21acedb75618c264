/*
 * Reads item rows from the item table and the player's counts from PersistantData, lowers those
 * counts, and passes item events on. UseItem and SendUseItemMessage are separate: the first only
 * changes the stored count, the second only sends the event, so a caller that needs both makes
 * both calls. RegisterBridge offers three of these functions by name through the type registry.
 */
#include "ui/ItemDataManager.hpp"

#include "backend/PersistantData.hpp"
#include "backend/ResourceEvents.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/reflect/TypeRegistry.hpp"
#include "frame/data/GameDataManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <algorithm>

namespace HotfixModule {

namespace {

const GameDataModule::ItemDataSet& ItemTable()
{
    return GameDataModule::GameDataManager::GetBaseDataSet<GameDataModule::ItemDataSet>();
}

} // namespace

std::vector<GameDataModule::ItemData> ItemDataManager::GetItemDataByItemType(int itemType)
{
    std::vector<GameDataModule::ItemData> rows;
    for (const GameDataModule::ItemData& row : ItemTable().ItemDataList)
        if (row.itemType == itemType)
            rows.push_back(row);
    return rows;
}

const GameDataModule::ItemData* ItemDataManager::GetItemData(int itemID)
{
    return ItemTable().GetItemDataByID(itemID);
}

int ItemDataManager::GetItemCount(int itemID)
{
    const auto& items = PersistantData::itemDict();
    // Looked up with find because operator[] would add an entry for an item the player doesn't
    // hold.
    const auto found = items.find(itemID);
    return found == items.end() ? 0 : found->second;
}

void ItemDataManager::UseItem(int itemID, int count)
{
    auto& items = PersistantData::itemDict();
    const auto found = items.find(itemID);
    // The count stops at 0: 3 held and 5 used leaves 0. The entry stays in the dictionary, and an
    // item without one is left alone.
    if (found != items.end())
        found->second = std::max(found->second - count, 0);
}

void ItemDataManager::SendUseItemMessage(int itemID, int count)
{
    ItemUseEvent::Send(itemID, count);
}

void ItemDataManager::LockItems()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::LockItems);
}

void ItemDataManager::UnlockItems()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UnlockItems);
}

void ItemDataManager::RegisterBridge()
{
    auto& registry = Engine::TypeRegistry::Instance();
    const std::string type = "HotfixModule.ItemDataManager";
    // Arguments are read by position, item id first, then count. The function returns nothing, so
    // an empty any stands for its result.
    registry.RegisterStatic(type, "SendUseItemMessage", [](Engine::Arguments& p) {
        SendUseItemMessage(Engine::Arg<int>(p, 0), Engine::Arg<int>(p, 1));
        return std::any();
    });
    registry.RegisterStatic(type, "LockItems", [](Engine::Arguments&) {
        LockItems();
        return std::any();
    });
    registry.RegisterStatic(type, "UnlockItems", [](Engine::Arguments&) {
        UnlockItems();
        return std::any();
    });
}

} // namespace HotfixModule
