/*
 * Fires a row or column rocket from the square of its piece. A single firing goes from
 * ExecuteAction through TakeProp, which builds the request and splits the line at the centre, to
 * Operation, which locks the squares and schedules the rest. A firing with a partner is handed to
 * the pair effect instead. The end callback travels down the same path and runs once the duration
 * reported by the drill is over.
 */
#include "pieces/effects/StripAction.hpp"

#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/PropActionBlend.hpp"
#include "pieces/effects/StripedDrill.hpp"

#include <algorithm>

namespace MatchCore {
namespace {

const StripedAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().stripedAnimationData;
}

// Does nothing for a piece without a scene object.
void SetShown(const CoreEntity& entity, bool shown)
{
    if (Engine::GameObject* object = entity.sceneObject())
        object->SetActive(shown);
}

// The targets before and after the centre along one axis, each list from the centre outward.
std::vector<StripedSubData> Split(Square* center, const std::vector<Square*>& targets, DrillDirection lower,
    DrillDirection upper, int (*axis)(const Square&))
{
    const int at = axis(*center);
    std::vector<Square*> below;
    std::vector<Square*> above;
    for (Square* square : targets) {
        if (axis(*square) < at)
            below.push_back(square);
        else if (axis(*square) > at)
            above.push_back(square);
    }
    // Both sides run nearest first: for a centre in column 4 of columns 0 to 8, below becomes 3,
    // 2, 1, 0 and above becomes 5, 6, 7, 8.
    std::sort(below.begin(), below.end(), [axis](Square* a, Square* b) { return axis(*a) > axis(*b); });
    std::sort(above.begin(), above.end(), [axis](Square* a, Square* b) { return axis(*a) < axis(*b); });
    // The lower direction tells the axis: a row gives left then right, a column gives up then
    // down.
    if (lower == DrillDirection::Hor_Left)
        return { StripedSubData(lower, below, center), StripedSubData(upper, above, center) };
    return { StripedSubData(upper, above, center), StripedSubData(lower, below, center) };
}

int ColumnOf(const Square& square)
{
    return square.Col();
}

int RowOf(const Square& square)
{
    return square.Row();
}

} // namespace

void StripAction::ExecuteAction(
    const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self)
{
    ActionStart();
    TakeProp(self, info, FinishCallback());
}

void StripAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    // This object does not call ActionStart here; the pair effect does the work, and when there is
    // none nothing happens.
    if (const std::shared_ptr<BasePropAction> pair = BlendPropAction(Kind(), other))
        pair->ExecuteAction(info, self, other);
}

std::shared_ptr<BasePropAction> HorStripAction::Blend(const std::shared_ptr<CoreEntity>& other)
{
    return BlendPropAction(PropType::HorStrip, other);
}

std::shared_ptr<BasePropAction> VerStripAction::Blend(const std::shared_ptr<CoreEntity>& other)
{
    return BlendPropAction(PropType::VerStrip, other);
}

std::vector<StripedSubData> HorStripAction::SplitList(Square* center, const std::vector<Square*>& targets)
{
    return Split(center, targets, DrillDirection::Hor_Left, DrillDirection::Hor_Right, ColumnOf);
}

std::vector<StripedSubData> VerStripAction::SplitList(Square* center, const std::vector<Square*>& targets)
{
    return Split(center, targets, DrillDirection::Ver_Down, DrillDirection::Ver_Up, RowOf);
}

void StripAction::TakeProp(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<EliminateInfo>& eliminateInfo, std::function<void()> onEndEvent)
{
    Square* centre = self ? self->square() : nullptr;
    // A piece that is on no square strikes nothing, yet the callback still runs, so an action
    // begun in ExecuteAction gets its end.
    if (!centre) {
        if (onEndEvent)
            onEndEvent();
        return;
    }
    const std::shared_ptr<EliminateInfo> request = NewStrikeRequest(*centre, eliminateInfo, true);
    const std::vector<Square*> line
        = horizontal_ ? StripRange::GetHorRange(*centre) : StripRange::GetVerRange(*centre);
    const StripedData data(centre,
        horizontal_ ? HorStripAction::SplitList(centre, line) : VerStripAction::SplitList(centre, line));
    Operation(request, self, data, std::move(onEndEvent));
}

void StripAction::Operation(const std::shared_ptr<EliminateInfo>& request,
    const std::shared_ptr<CoreEntity>& self, const StripedData& data, std::function<void()> onEndEvent)
{
    Square* centre = data.center;
    SetBlocker(data, true);
    centre->SetBlocker(true);
    // The piece is hidden at once but removed only when selfNearDestroyDelay has passed, and it is
    // shown again just before that removal. The shared pointer in the lambda keeps it alive until
    // then.
    SetShown(*self, false);
    const StripedAnimationData& timings = Timings();
    DelayToDo(timings.selfNearDestroyDelay, [self] {
        SetShown(*self, true);
        self->DestorySelfFromSquare();
    });
    DelayToDo(timings.triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("LightningBlast_comp"); });
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::CastOneTimesEliminateCombo, request->DestroyType);
    const float duration = StripedDrill::ExecuteEffect(*this,
        horizontal_ ? "xiaochu_zuantou_heng_bao" : "xiaochu_zuantou_shu_bao", centre, data, request,
        timings.genRocketDelay, "xiaochu_zuantou_dange");
    // This step unlocks the centre alone and then reports the end. It waits for the duration the
    // drill returned, so the drill has to be started first.
    DelayToDo(duration, [centre, onEndEvent = std::move(onEndEvent)] {
        centre->SetBlocker(false);
        if (onEndEvent)
            onEndEvent();
    });
    // The shake runs on a timer of its own, with its own settings, and does not hold back the end
    // callback.
    DelayToDo(BoardContext::Instance().GameAnimationData().striedHorOrVerAnimationData.shakeDelay,
        [] { ShakeScreen(BoardContext::Instance().GameAnimationData().striedHorOrVerAnimationData); });
}

void StripAction::SetBlocker(const StripedData& data, bool isLock)
{
    for (Square* square : data.AllTargets())
        square->SetBlocker(isLock);
}

} // namespace MatchCore
