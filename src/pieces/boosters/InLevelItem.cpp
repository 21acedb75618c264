#include "pieces/boosters/InLevelItem.hpp"

#include "board/field/Field.hpp"
#include "board/level/CoreManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/startup/IAnalyticsServices.hpp"
#include "frame/startup/ServiceSlot.hpp"
#include "pieces/effects/BasePropAction.hpp"

#include <utility>

namespace MatchCore {
namespace {

// Only schedules: the booster's steps and the rockets it launches.
class BoosterSteps final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&,
        const std::shared_ptr<CoreEntity>&) override
    {
    }
};

} // namespace

InLevelItem::InLevelItem()
    : steps_(std::make_shared<BoosterSteps>())
{
}

void InLevelItem::Finish()
{
    BaseItem::Finish();
    CoreManager& core = CoreManager::Instance();
    if (IAnalyticsServices* statistics = ServiceSlot<IAnalyticsServices>::Get())
        statistics->UseItemInLevel(EnumName(ItemType()), core.CurrentLevelID(),
            core.CurrentLevelData() ? core.CurrentLevelData()->LevelID : 0, core.Limit(),
            core.GetAllFieldTargetCount());
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::UseItemInLevelFinish, static_cast<int>(ItemType()));
    Cancel();
    core.StartCheckFallEndEvent(true, true);
}

void InLevelItem::ActionStart()
{
    BaseItem::ActionStart();
    steps_->ActionStart();
}

void InLevelItem::ActionFinish()
{
    steps_->ActionFinish();
    BaseItem::ActionFinish();
}

void InLevelItem::DelayToDo(float delay, std::function<void()> action)
{
    steps_->DelayToDo(delay, std::move(action));
}

} // namespace MatchCore
