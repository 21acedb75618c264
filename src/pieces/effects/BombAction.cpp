/*
 * Plays the blast of a single bomb and supplies the wave, push and wall steps that larger blasts
 * reuse. TakeProp collects the rings while the bomb still stands, locks the squares to be struck,
 * removes the bomb and then schedules the wave through the owning effect's DelayToDo. A struck
 * square is unlocked by its own strike, the centre by a later timer, so every lock has one
 * matching release. The end callback follows that timer and not the last strike; strikes still
 * waiting are covered by the owner's step count.
 */
#include "pieces/effects/BombAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/CustomPostProMgr.hpp"
#include "pieces/effects/BombRange.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/PropActionBlend.hpp"
#include "pieces/effects/StripedData.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace MatchCore {
namespace {

constexpr float kBombSquareWallDelay = 0.2f;
constexpr int kAllSides = 15;

// Looked up again inside the delayed steps instead of being carried along in their captures.
const BombAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().bombAnimationData;
}

float Distance(Engine::Vector3 a, Engine::Vector3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void BombAction::ExecuteAction(
    const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self)
{
    ActionStart();
    TakeProp(self, info, FinishCallback());
}

void BombAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    // The pair effect is a new object that starts and ends itself. This bomb's own ActionStart is
    // not called on this path, so it never joins the listeners.
    if (const std::shared_ptr<BasePropAction> pair = Blend(other))
        pair->ExecuteAction(info, self, other);
}

std::shared_ptr<BasePropAction> BombAction::Blend(const std::shared_ptr<CoreEntity>& other)
{
    return BlendPropAction(PropType::Bomb, other);
}

void BombAction::TakeProp(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<EliminateInfo>& eliminateInfo, std::function<void()> onEndEvent)
{
    Square* centre = self ? self->square() : nullptr;
    if (!centre) {
        // The end must still be reported: ExecuteAction has already started the effect, and
        // without this call it would hold the board for good.
        if (onEndEvent)
            onEndEvent();
        return;
    }
    // The ring lookups start from the bomb's square, so they have to come before
    // EliminateBombSquare takes the bomb off it. The same goes for the position read below.
    const std::vector<Square*> inner = BombRange::GetSingleCircle1Range(*self);
    const std::vector<Square*> outer = BombRange::GetSingleCircle2Range(*self);
    const std::vector<Square*> push = BombRange::GetSingleCircle3Range(*self);
    const std::shared_ptr<EliminateInfo> request = NewStrikeRequest(*centre, eliminateInfo, true);
    const BombAnimationData& timings = Timings();
    ShakeAfterDelay(*this, Timings);

    const Engine::Vector3 bombPosition = EntityPosition(*self);
    // Only the rings that will be struck are locked. The push ring is left alone, because
    // DelayPushObject has no step that would unlock it.
    LockSquare(inner, true);
    LockSquare(outer, true);
    centre->SetBlocker(true);
    EliminateBombSquare(*this, self, request);
    DelayToDo(timings.triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("BombExplosion1_comp"); });
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::CastOneTimesEliminateCombo, request->DestroyType);
    CustomPostProMgr::Instance().SetTakeRT(true);
    ShowEffectAt("xiaochu_zhadan", MatchGlobalData::LAYERMASK_ITEM, 650, bombPosition);
    ShowDistortionAt("Distortion", bombPosition);

    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    // The delays add up: the wave starts after startDelay, the centre opens unlockSquareDelay
    // later, and the render texture closes RTCloseDelay after that. With 0.1, 0.5 and 0.3 the end
    // callback runs 0.9 s after the bomb fired.
    DelayToDo(timings.startDelay,
        [owner, request, centre, inner, outer, push, bombPosition, onEndEvent = std::move(onEndEvent)] {
            const BombAnimationData& wave = Timings();
            DelaySquareEliminate(*owner, request, centre, inner, wave.BoomPower1, wave.destoryDelay1, false);
            DelaySquareEliminate(*owner, request, centre, outer, wave.BoomPower2, wave.destoryDelay2, true);
            DelayPushObject(*owner, bombPosition, centre, push, wave.BoomPower3);
            owner->DelayToDo(wave.unlockSquareDelay, [owner, centre, onEndEvent] {
                centre->SetBlocker(false);
                owner->DelayToDo(Timings().RTCloseDelay, [onEndEvent] {
                    CustomPostProMgr::Instance().SetTakeRT(false);
                    if (onEndEvent)
                        onEndEvent();
                });
            });
        });
}

float BombAction::DelaySquareEliminate(BasePropAction& owner, const std::shared_ptr<EliminateInfo>& request,
    Square* centre, const std::vector<Square*>& squares, float power, float destroyWait, bool isLastCicle)
{
    float longest = 0.f;
    const Engine::Vector3 from = centre->GetPosition();
    for (Square* square : squares) {
        // Straight-line distance makes the wave round. With cells one unit apart and a speed of
        // 10, a side neighbour is reached after 0.1 s and a diagonal one after about 0.14 s. A
        // speed of 0 or less gives no wait, and the push then happens inside this call.
        const float delay = TravelTime(Distance(square->GetPosition(), from), Timings().speed);
        longest = std::max(longest, delay);
        // The nested step needs the effect again later, so it keeps a shared pointer and not the
        // plain reference.
        const std::shared_ptr<BasePropAction> hold = owner.shared_from_this();
        owner.DelayToDo(delay, [hold, request, centre, square, power, destroyWait, isLastCicle] {
            const Engine::Vector3 at = centre->GetPosition();
            square->BoomMove({ at.x, at.y }, power);
            hold->DelayToDo(destroyWait, [request, centre, square, isLastCicle] {
                // Held until its own strike, so that nothing leaves or enters it before.
                square->SetBlocker(false);
                EliminateByBomb(request, centre, square, isLastCicle);
            });
        });
    }
    // Covers only the travel of the wave; destroyWait comes on top of it before the last strike
    // lands. Zero for an empty ring.
    return longest;
}

void BombAction::DelayPushObject(BasePropAction& owner, Engine::Vector3 bombPosition, Square* centre,
    const std::vector<Square*>& squares, float power)
{
    // Travel time is measured from the centre square, while the push itself points away from where
    // the bomb was drawn; the two can differ if the bomb was off its square's centre.
    const Engine::Vector3 from = centre->GetPosition();
    for (Square* square : squares)
        owner.DelayToDo(TravelTime(Distance(square->GetPosition(), from), Timings().speed),
            [square, bombPosition, power] {
                square->BoomMove({ bombPosition.x, bombPosition.y }, power);
            });
}

void BombAction::EliminateByBomb(
    const std::shared_ptr<EliminateInfo>& request, Square* bombSquare, Square* target, bool isLastCicle)
{
    target->Eliminate(request);
    // A wall between the bomb and a neighbour can be reached from both squares. Leaving out the
    // bomb's own walls keeps them from being hit a second time by the ring strikes.
    std::vector<std::shared_ptr<BasePart>> spared;
    for (const std::shared_ptr<BasePart>& wall : bombSquare->GetAroundBaseParts())
        if (wall)
            spared.push_back(wall);
    TryDestoryPathBlockers(
        target, GetWillDestoryedPathBlockerByOffset(bombSquare, target, !isLastCicle), spared, request);
}

BombAction::PathBlockerStrike BombAction::GetWillDestoryedPathBlockerByOffset(
    Square* bombSquare, Square* target, bool cross)
{
    // The sign of each offset gives one bit per axis, so a diagonal target has two. For a target
    // at (2, 1) from the bomb the direction is Right and Up; for (0, -2) it is Down alone.
    const Vector2Int offset = target->GetFieldPosition() - bombSquare->GetFieldPosition();
    int direction = 0;
    if (offset.x > 0)
        direction |= static_cast<int>(Direction::Right);
    else if (offset.x < 0)
        direction |= static_cast<int>(Direction::Left);
    if (offset.y > 0)
        direction |= static_cast<int>(Direction::Up);
    else if (offset.y < 0)
        direction |= static_cast<int>(Direction::Down);
    // Clearing the direction bits drops the sides facing away from the bomb: a last-ring target at
    // (2, 1) keeps Left and Down, one at (0, 2) keeps Down, Left and Right. This works only while
    // Direction and RelativeLocation use the same bit for the same side.
    return { cross ? kAllSides : (kAllSides & ~direction), static_cast<Direction>(direction) };
}

void BombAction::TryDestoryPathBlockers(Square* target, const PathBlockerStrike& strike,
    const std::vector<std::shared_ptr<BasePart>>& spared, const std::shared_ptr<EliminateInfo>& request)
{
    for (const RelativeLocation side :
        { RelativeLocation::Up, RelativeLocation::Down, RelativeLocation::Left, RelativeLocation::Right }) {
        if ((strike.sides & static_cast<int>(side)) == 0)
            continue;
        const std::shared_ptr<BasePart> wall = target->GetBasePart(side);
        // Compared by pointer, so a wall is spared whichever of its two squares it is looked up
        // from.
        if (wall && std::find(spared.begin(), spared.end(), wall) == spared.end())
            wall->TryDestory(strike.direction, request);
    }
}

void BombAction::EliminateBombSquare(BasePropAction& owner, const std::shared_ptr<CoreEntity>& bomb,
    const std::shared_ptr<EliminateInfo>& request)
{
    // Fetched before the bomb is destroyed, because the walls are read from the square afterwards.
    Square* square = bomb->square();
    if (!square)
        return;
    bomb->DestorySelfFromSquare();
    std::vector<StripBasePartData> walls;
    for (const RelativeLocation side :
        { RelativeLocation::Up, RelativeLocation::Down, RelativeLocation::Left, RelativeLocation::Right })
        walls.push_back(StripBasePartData::Of(square->GetBasePart(side)));
    owner.DelayToDo(kBombSquareWallDelay, [walls, request] {
        // The side a wall stands on doubles as the strike direction, so each wall is hit outwards
        // from the bomb: the left one towards the left.
        for (const StripBasePartData& wall : walls)
            wall.Strike(static_cast<Direction>(wall.relativeLocation), request);
    });
}

void BombAction::LockSquare(const std::vector<Square*>& squares, bool isLock)
{
    // Null entries are allowed; the two-bomb blast passes a partner square that may be missing.
    for (Square* square : squares)
        if (square)
            square->SetBlocker(isLock);
}

} // namespace MatchCore
