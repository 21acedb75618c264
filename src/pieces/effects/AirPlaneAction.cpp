/*
 * Carries out an airplane power-up's strike, alone or paired with another power-up, as a chain of
 * delayed steps. TakeProp and TakePropByProp check the entities and build the request;
 * OperationBySingle and OperationByMultiple then lock the squares, take the used entities off the
 * board, launch the child plane and schedule the pushes, the eliminations and the unlocking. One
 * end callback goes both to the plane and to the last step, and _triggerCount lets the second call
 * through to the base class. ActionStart must therefore run before either Take method, and the
 * action must be owned by a shared pointer.
 */
#include "pieces/effects/AirPlaneAction.hpp"

#include "board/data/Direction.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/render/RenderManager.hpp"
#include "pieces/effects/AirPlaneRange.hpp"
#include "pieces/effects/BombAction.hpp"
#include "pieces/effects/ChildPlanes.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/NoPropActions.hpp"
#include "pieces/effects/PropActionBlend.hpp"

#include <array>
#include <string>
#include <utility>

namespace MatchCore {
namespace {

constexpr float kOwnWallsDelay = 0.3f;
constexpr int kEffectOrder = 600;

const AirPlaneAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().airPlaneAnimationData;
}

void CastCombo()
{
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::CastOneTimesEliminateCombo, DestroyType::Explosion);
}

void PlayFlySound(BasePropAction& owner)
{
    owner.DelayToDo(
        Timings().triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("PaperPlaneFly"); });
}

// The child plane's own request: Explosion, the grass of the airplane's strike.
std::shared_ptr<EliminateInfo> ChildRequest(const EliminateInfo& strike)
{
    // A new object, so the squares already written into the strike's range are not handed on to
    // the plane.
    return std::make_shared<EliminateInfo>(DestroyType::Explosion, strike.IsSpread, true);
}

} // namespace

void AirPlaneAction::ExecuteAction(
    const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self)
{
    ActionStart();
    // The callback owns the action, which keeps it alive until both the strike steps and the plane
    // have dropped their copies.
    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    TakeProp(self, info, [owner] { owner->ActionFinish(); });
}

// ActionStart is not called here, since the action that Blend returns is the one that runs and
// counts its own ends. When Blend returns none, nothing happens.
void AirPlaneAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    if (const std::shared_ptr<BasePropAction> pair = Blend(other))
        pair->ExecuteAction(info, self, other);
}

std::shared_ptr<BasePropAction> AirPlaneAction::Blend(const std::shared_ptr<CoreEntity>& other)
{
    return BlendPropAction(PropType::AirPlane, other);
}

void AirPlaneAction::ActionStart()
{
    BasePropAction::ActionStart();
    _triggerCount = 2;
}

void AirPlaneAction::ActionFinish()
{
    // The count is compared before it is lowered: the first end sees 2 and leaves 1, the second
    // sees 1 and finishes, and a further call would see 0 and do nothing more.
    if (_triggerCount-- == 1)
        BasePropAction::ActionFinish();
}

void AirPlaneAction::TakeProp(const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<EliminateInfo>& eliminateInfo, std::function<void()> onEndEvent)
{
    Square* square = self ? self->square() : nullptr;
    if (!square) {
        // Both ends, so that nothing waits for a plane that never flies.
        if (onEndEvent) {
            onEndEvent();
            onEndEvent();
        }
        return;
    }
    const std::shared_ptr<EliminateInfo> request = NewStrikeRequest(*square, eliminateInfo, true);
    OperationBySingle(request, self, AirPlaneRange::GetDestoryRange1(*square),
        AirPlaneRange::GetPushRange1(*square), std::move(onEndEvent));
}

void AirPlaneAction::OperationBySingle(const std::shared_ptr<EliminateInfo>& request,
    const std::shared_ptr<CoreEntity>& self, std::vector<Square*> targets, std::vector<Square*> push,
    std::function<void()> onEndEvent)
{
    // Filled before any square is hit, because this one request serves the wall hits and all the
    // eliminations below.
    request->range.insert(request->range.end(), targets.begin(), targets.end());
    Square* own = self->square();
    BombAction::LockSquare(targets, true);
    own->SetBlocker(true);
    const Engine::Vector3 position = EntityPosition(*self);
    self->DestorySelfFromSquare();
    DelayToDo(kOwnWallsDelay, [own, request] {
        const std::vector<std::shared_ptr<BasePart>> walls = own->GetAroundBaseParts();
        constexpr std::array<Direction, 4> sides { Direction::Up, Direction::Down, Direction::Left,
            Direction::Right };
        // walls[i] is hit from sides[i], so the order up, down, left, right has to match the order
        // of GetAroundBaseParts. Empty entries are skipped, and the shorter list bounds the loop.
        for (std::size_t side = 0; side < walls.size() && side < sides.size(); ++side)
            if (walls[side])
                walls[side]->TryDestory(sides[side], request);
    });
    PlayFlySound(*this);
    CastCombo();
    // The plane gets one copy of the end callback and the last step below another: these are the
    // two ends that ActionFinish counts.
    LaunchChildPlane(own, position, ChildRequest(*request), onEndEvent, false, PropType::None, true);
    GenerateAirplaneExplodeEffect("xiaochu_huojian", position);

    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    // The steps nest, so their delays add up: with 0.1 for the first push, 0.2 for the outer push
    // and 0.3 for the strike, the outer push comes at 0.3 and the eliminations at 0.4. Unlocking
    // follows unlockSquareDelay after that.
    DelayToDo(Timings().pushDestoryedElementDelay, [owner, request, own, targets, push, onEndEvent] {
        const AirPlaneAnimationData& timings = Timings();
        for (Square* target : targets)
            PushCircle(*own, target->MiddleEntity(), timings.power1);
        owner->DelayToDo(timings.pushNotDestoryedElementDelay, [own, push] {
            for (Square* square : push)
                PushCircle(*own, square->MiddleEntity(), Timings().power2);
        });
        owner->DelayToDo(timings.desotryDelay, [owner, request, own, targets, onEndEvent] {
            for (Square* target : targets)
                target->Eliminate(request);
            owner->DelayToDo(Timings().unlockSquareDelay, [own, targets, onEndEvent] {
                BombAction::LockSquare(targets, false);
                own->SetBlocker(false);
                if (onEndEvent)
                    onEndEvent();
            });
        });
    });
}

void AirPlaneAction::TakePropByProp(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other, bool moveAirplane,
    std::function<void()> onEndEvent)
{
    const std::shared_ptr<CoreEntity>& moved = moveAirplane ? self : other;
    Square* centre = moved ? moved->square() : nullptr;
    if (!self || !other || !centre || !self->square() || !other->square()) {
        if (onEndEvent) {
            // Both ends are reported at once here too, or the caller's count of two would never be
            // used up.
            onEndEvent();
            onEndEvent();
        }
        return;
    }
    const bool selfGrass = self->square()->HasGrass();
    const bool otherGrass = other->square()->HasGrass();
    auto request = std::make_shared<EliminateInfo>(DestroyType::Explosion, selfGrass || otherGrass, true);
    GrassResult grass = GrassResult::None;
    // Grass is laid only on the centre square, and only when the other square alone has it: an
    // airplane moved to a bare square beside a partner on grass gives SpreadSelf. With grass on
    // both squares, or on the centre alone, there is nothing to lay.
    if (moveAirplane && otherGrass && !selfGrass)
        grass = GrassResult::SpreadSelf;
    else if (!moveAirplane && selfGrass && !otherGrass)
        grass = GrassResult::SpreadOther;
    OperationByMultiple(request, self, other, centre, grass, AirPlaneRange::GetDestoryRange1(*centre),
        AirPlaneRange::GetPushRange1(*centre), std::move(onEndEvent));
}

void AirPlaneAction::OperationByMultiple(const std::shared_ptr<EliminateInfo>& request,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other, Square* centre,
    GrassResult grass, std::vector<Square*> targets, std::vector<Square*> push,
    std::function<void()> onEndEvent)
{
    BombAction::LockSquare(targets, true);
    const Engine::Vector3 position = EntityPosition(*self);
    // The partner's kind is read before both entities leave their squares, as the plane has to
    // deliver it. A partner that is no power-up gives None.
    const auto partner = std::dynamic_pointer_cast<BaseProp>(other);
    const PropType nextType = partner ? partner->PropType() : PropType::None;
    Square* own = self->square();
    Square* theirs = other->square();
    own->SetBlocker(true);
    theirs->SetBlocker(true);
    self->DestorySelfFromSquare();
    other->DestorySelfFromSquare();
    if (grass == GrassResult::SpreadSelf)
        own->SetGrass();
    else if (grass == GrassResult::SpreadOther)
        theirs->SetGrass();
    PlayFlySound(*this);
    CastCombo();
    LaunchChildPlane(centre, centre->GetPosition(), ChildRequest(*request), onEndEvent, true, nextType, true);
    GenerateAirplaneExplodeEffect("xiaochu_huojian", position);

    // Unlike the nested delays of the single strike, these all count from now: with 0.1, 0.2 and
    // 0.3 the pushes come at 0.1 and 0.2 and the eliminations at 0.3. Only the unlocking is
    // chained.
    const AirPlaneAnimationData& timings = Timings();
    DelayToDo(timings.pushDestoryedElementDelay, [own, targets] {
        for (Square* target : targets)
            PushCircle(*own, target->MiddleEntity(), Timings().power1);
    });
    DelayToDo(timings.pushNotDestoryedElementDelay, [own, push] {
        for (Square* square : push)
            PushCircle(*own, square->MiddleEntity(), Timings().power2);
    });
    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    DelayToDo(timings.desotryDelay, [owner, request, own, theirs, targets, onEndEvent] {
        for (Square* target : targets)
            target->Eliminate(request);
        owner->DelayToDo(Timings().unlockSquareDelay, [own, theirs, targets, onEndEvent] {
            BombAction::LockSquare(targets, false);
            own->SetBlocker(false);
            theirs->SetBlocker(false);
            if (onEndEvent)
                onEndEvent();
        });
    });
}

void AirPlaneAction::GenerateAirplaneExplodeEffect(std::string_view name, Engine::Vector3 position)
{
    // The name is copied into a string because the text behind the view may be gone when the delay
    // ends.
    DelayToDo(Timings().explodeDelay, [effect = std::string(name), position] {
        ShowEffectAt(effect, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, position);
        const AirPlaneAnimationData& shake = Timings();
        RenderManager::Instance().Shake(shake.shakestrength, shake.shakeElasticity, shake.shakeDuration);
    });
}

void AirPlaneAction::PushCircle(const Square& centre, const std::shared_ptr<CoreEntity>& entity, float power)
{
    // This runs after a delay, when the square may have lost its piece; such a square is not
    // pushed.
    if (!entity || !entity->square())
        return;
    const Engine::Vector3 from = centre.GetPosition();
    entity->square()->AirPlaneBoomMove({ from.x, from.y }, power);
}

void NoProp_AirPlaneAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    // Has to come before TakeProp, which builds the request from the grass on the airplane's
    // square; no incoming request is passed that could add any.
    SpreadGrassFromPartner(*self, other.get());
    ActionStart();
    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    TakeProp(self, nullptr, [owner] { owner->ActionFinish(); });
}

void AirPlanePropPairAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    // Either of the two may have fired, so the arguments are reordered to put the airplane first.
    // When a bomb fired, moveAirplane is false and the strike is centred on the bomb's square.
    const auto firing = std::dynamic_pointer_cast<BaseProp>(self);
    const bool airplaneFired = firing && firing->PropType() == PropType::AirPlane;
    ActionStart();
    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    TakePropByProp(info, airplaneFired ? self : other, airplaneFired ? other : self, airplaneFired,
        [owner] { owner->ActionFinish(); });
}

} // namespace MatchCore
