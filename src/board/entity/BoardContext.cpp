#include "board/entity/BoardContext.hpp"

#include "board/goals/DoLevelTargetArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "frame/events/Native/GameEvent.hpp"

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
    if (std::find(fieldListeners_.begin(), fieldListeners_.end(), listener) == fieldListeners_.end())
        fieldListeners_.push_back(std::move(listener));
}

void BoardContext::RemoveFieldListener(const IFieldListener& listener)
{
    std::erase_if(fieldListeners_, [&](const auto& entry) { return entry.get() == &listener; });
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
    onFixedUpdateEvent.Clear();
    fieldListeners_.clear();
    levelTargetCounter_.ClearTargetCounter();
    currentField_ = nullptr;
}

} // namespace MatchCore
