/*
 * Keeps the running level's shared lists and counters and announces goal changes on the message
 * bus. Goal calls change the counter first and broadcast second, so a receiver that reads the
 * counter finds the new value.
 */
#include "board/entity/BoardContext.hpp"

#include "board/goals/DoLevelTargetArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"

#include <algorithm>

namespace MatchCore {

BoardContext& BoardContext::Instance()
{
    return Engine::Service<BoardContext>();
}

void BoardContext::AddFieldListener(std::shared_ptr<IFieldListener> listener)
{
    if (!listener)
        return;
    if (std::find(fieldListeners_.begin(), fieldListeners_.end(), listener) != fieldListeners_.end())
        LogManager::LogError("FieldListeners重复添加，请检查");
    fieldListeners_.push_back(std::move(listener));
}

void BoardContext::RemoveFieldListener(const IFieldListener& listener)
{
    // Runs before the search, so also for a listener that is not in the list.
    if (onFieldListenerRemoved_)
        onFieldListenerRemoved_();
    // Matches by address and takes the first entry, so a listener added twice needs two removals.
    // The erase may drop the last hold on it.
    const auto entry = std::find_if(fieldListeners_.begin(), fieldListeners_.end(),
        [&](const auto& kept) { return kept.get() == &listener; });
    if (entry != fieldListeners_.end())
        fieldListeners_.erase(entry);
}

bool BoardContext::IsUncompletedOfTargetType(LevelTargetType kind)
{
    return currentField_ && levelTargetCounter_.IsUncompleteLevelTarget(*currentField_, kind);
}

void BoardContext::DoTarget(LevelTargetType kind, const DoLevelTargetArgs& args)
{
    if (currentField_)
        levelTargetCounter_.DoTarget(*currentField_, kind);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UpdateLevelTarget, args);
}

void BoardContext::AddLevelTarget(const Field& field, LevelTargetType kind)
{
    levelTargetCounter_.AddLevelTarget(field, kind);
    DoLevelTargetArgs args(static_cast<int>(kind));
    args.SetAddCount(true);
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::UpdateLevelTarget, args);
}

void BoardContext::ClearLevel()
{
    // Emptied before the listeners go: dropping them can destroy entities, whose destructor also
    // turns to this event. The handlers run last and find no current board.
    onFixedUpdateEvent.Clear();
    fieldListeners_.clear();
    levelTargetCounter_.ClearTargetCounter();
    currentField_ = nullptr;
    for (const std::function<void()>& handler : levelClearedHandlers_)
        handler();
}

} // namespace MatchCore
