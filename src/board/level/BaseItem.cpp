/*
 * Settles who pays for a booster use and keeps the board waiting while the booster's animation
 * plays. Starting and finishing the animation flip the motionless flag and join or leave the board
 * context's listener list, which the rest check polls.
 */
#include "board/level/BaseItem.hpp"

#include "board/data/CoreTool.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/hotfix/HotfixAdapter.hpp"
#include "frame/startup/IBackendServices.hpp"
#include "frame/startup/ServiceSlot.hpp"

namespace MatchCore {

void BaseItem::Finish()
{
    if (_itemID < 0)
        return;
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    if (backend && backend->HasBuff(static_cast<int>(ItemType()))) {
        // A running buff pays in full, so the early return spends no stock and sends no UseItem.
        backend->TakeBuff(static_cast<int>(ItemType()));
        return;
    }
    const int itemID = _itemID;
    CoreTool::CallIfOffered("HotfixModule.ItemDataManager", "SendUseItemMessage",
        [itemID] { HotfixAdapter::SendUseItemMessage(itemID, 1); });
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UseItem, itemID);
}

void BaseItem::ActionStart()
{
    _isMotionless = false;
    if (listening_)
        return;
    listening_ = true;
    // Needs an object already owned by a shared pointer; the listening_ guard keeps a repeated
    // start from adding it twice.
    BoardContext::Instance().AddFieldListener(shared_from_this());
}

void BaseItem::ActionFinish()
{
    _isMotionless = true;
    if (!listening_)
        return;
    // Lowered before the removal, so a second finish returns early.
    listening_ = false;
    // The listener list may hold the last reference.
    const std::shared_ptr<BaseItem> self = shared_from_this();
    BoardContext::Instance().RemoveFieldListener(*this);
}

void BaseItem::Cancel()
{
    if (GuideInLevelHelper::Instance().IsUseItemGuideExcuting())
        return;
    CoreTool::CallIfOffered(
        "HotfixModule.ItemDataManager", "UnlockItems", [] { HotfixAdapter::UnlockItems(); });
}

bool BaseItem::HasBuff() const
{
    IBackendServices* backend = ServiceSlot<IBackendServices>::Get();
    return backend && backend->HasBuff(static_cast<int>(ItemType()));
}

} // namespace MatchCore
