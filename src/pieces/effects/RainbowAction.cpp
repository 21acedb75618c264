/*
 * Runs the rainbow's strikes as a chain of delayed steps. The entry methods choose the targets and
 * build a request of their own, while near strikes of the incoming request are held back.
 * OperationByFairy or OperationByProp then locks the squares, sends a ray to each filled target,
 * removes the rainbow and strikes the targets; the second turns targets into power-ups before
 * that. Each step is scheduled from inside the one before, and the last one unlocks the squares
 * and calls the end event.
 */
#include "pieces/effects/RainbowAction.hpp"

#include "board/data/CoreTool.hpp"
#include "board/data/Direction.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/MaskLevel.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/PropActionBlend.hpp"
#include "pieces/effects/RainbowRange.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace MatchCore {
namespace {

constexpr int kEffectOrder = 600;

// Delayed steps call this again instead of keeping the reference, so each reads the timings as
// they stand when it runs.
const RainbowAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().rainbowAnimationData;
}

// The colour part of an effect name. A null square, or one without a fairy, falls back to Blue, so
// there is a usable name even when no target was found.
std::string ColourWord(const Square* square)
{
    const FairyType kind = square && square->HasFairy() ? square->Fairy()->FairyType() : FairyType::Blue;
    return std::string(BaseFairy::GetColorStrByFairyType(kind));
}

Engine::Vector3 MiddlePosition(const Square& square)
{
    const std::shared_ptr<CoreEntity> middle = square.MiddleEntity();
    return middle ? EntityPosition(*middle) : square.GetPosition();
}

bool HasGrass(const CoreEntity* entity)
{
    return entity && entity->square() && entity->square()->HasGrass();
}

// Locks or unlocks the targets and the two squares of the pair, of which either may be null. The
// unlocking call must get the same squares as the locking one, or some stay blocked; this is why
// the steps carry the list to the end.
void LockAll(const std::vector<Square*>& targets, Square* self, Square* other, bool lock)
{
    for (Square* square : targets)
        square->SetBlocker(lock);
    for (Square* square : { self, other })
        if (square)
            square->SetBlocker(lock);
}

// Holds the near strikes of a request until the last copy of its release goes.
struct NearStrikeHold {
    explicit NearStrikeHold(std::shared_ptr<EliminateInfo> held)
        : info(std::move(held))
    {
    }
    // Runs when the last copy of the release function is gone. After a normal release it merely
    // sets the same value again.
    ~NearStrikeHold() { info->SetNearEliminateWait(false); }
    NearStrikeHold(const NearStrikeHold&) = delete;
    NearStrikeHold& operator=(const NearStrikeHold&) = delete;

    std::shared_ptr<EliminateInfo> info;
};

void CastCombo(DestroyType type)
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::CastOneTimesEliminateCombo, type);
}

} // namespace

void RainbowAction::ExecuteAction(
    const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self)
{
    // Must come before TakeProp, which calls the finish callback at once when the rainbow has no
    // field.
    ActionStart();
    TakeProp(info, self, FinishCallback());
}

void RainbowAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    // No ActionStart here: the pair effect is an action of its own and reports its own start and
    // finish.
    if (const std::shared_ptr<BasePropAction> pair = Blend(other))
        pair->ExecuteAction(info, self, other);
}

std::shared_ptr<BasePropAction> RainbowAction::Blend(const std::shared_ptr<CoreEntity>& other)
{
    return BlendPropAction(PropType::Rainbow, other);
}

void NoProp_RainbowAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    TakePropByFairy(info, self, other, FinishCallback());
}

void RainbowPropPairAction::ExecuteAction(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    const auto firing = std::dynamic_pointer_cast<BaseProp>(self);
    const bool selfIsRainbow = firing && firing->PropType() == PropType::Rainbow;
    ActionStart();
    // Passes the rainbow first, whichever of the two was fired. If `self` is not a rainbow,
    // `other` is taken as one without a check; a missing entity is caught in TakePropByProp.
    TakePropByProp(info, selfIsRainbow ? self : other, selfIsRainbow ? other : self, FinishCallback());
}

std::function<void()> RainbowAction::HoldNearStrikes(const std::shared_ptr<EliminateInfo>& info)
{
    // With no incoming request there is nothing to hold, and the empty function returned must be
    // tested before it is called.
    if (!info)
        return {};
    info->SetNearEliminateWait(true);
    // Released when the rainbow has removed itself, or when the last step that could do so is
    // dropped unrun (a killed routine), so that no near strike waits for ever.
    auto hold = std::make_shared<NearStrikeHold>(info);
    return [hold] { hold->info->SetNearEliminateWait(false); };
}

void RainbowAction::TakeProp(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, std::function<void()> onEndEvent)
{
    // Without a field there are no targets to choose. The end event is still called, so that the
    // action started by the caller also finishes, and near strikes have not been held yet.
    const Field* field = self && self->square() ? self->square()->Field() : nullptr;
    if (!field) {
        if (onEndEvent)
            onEndEvent();
        return;
    }
    // The strike gets its own request; the incoming one only adds its spreading of grass, and is
    // the one whose near strikes wait.
    auto request = std::make_shared<EliminateInfo>(
        DestroyType::Normal, HasGrass(self.get()) || (info && info->IsSpread), true);
    OperationByFairy(request, self, nullptr, RainbowRange::GetRandomRange(*field), HoldNearStrikes(info),
        std::move(onEndEvent));
}

void RainbowAction::TakePropByFairy(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
    std::function<void()> onEndEvent)
{
    const Field* field = self && self->square() ? self->square()->Field() : nullptr;
    if (!field) {
        if (onEndEvent)
            onEndEvent();
        return;
    }
    // The swapped piece decides which squares are struck: a fairy gives its fairy type, a block
    // its block type, and anything else, null included, leaves 0.
    int kind = 0;
    if (const auto fairy = std::dynamic_pointer_cast<BaseFairy>(other))
        kind = static_cast<int>(fairy->FairyType());
    else if (const auto block = std::dynamic_pointer_cast<BaseBlock>(other))
        kind = static_cast<int>(block->BlockType());
    auto request = std::make_shared<EliminateInfo>(
        DestroyType::Normal, HasGrass(self.get()) || HasGrass(other.get()), true);
    OperationByFairy(request, self, other, RainbowRange::GetRangeByType(*field, kind), HoldNearStrikes(info),
        std::move(onEndEvent));
}

void RainbowAction::TakePropByProp(const std::shared_ptr<EliminateInfo>& info,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
    std::function<void()> onEndEvent)
{
    const Field* field = self && self->square() ? self->square()->Field() : nullptr;
    const auto partner = std::dynamic_pointer_cast<BaseProp>(other);
    // The partner must be a power-up, since its kind is what the targets are turned into.
    if (!field || !partner) {
        if (onEndEvent)
            onEndEvent();
        return;
    }
    auto request = std::make_shared<EliminateInfo>(
        DestroyType::Explosion, HasGrass(self.get()) || HasGrass(other.get()), true);
    // Set before the operation starts, because its delayed steps all share this one request.
    request->CoverID = true;
    request->FromRainbow = true;
    OperationByProp(request, self, other, RainbowRange::GetRandomRange(*field), partner->PropType(),
        HoldNearStrikes(info), std::move(onEndEvent));
}

// Sends the rays one after another in shuffled order and returns how long the caller must wait
// until all have landed, plus `tail`. With raycastAllDuration 1 and two targets the step is 0.5,
// so rays start at 0 and 0.5. If they travel 0.3 and 0.5 they land at 0.3 and 1.0, and a tail of
// 0.2 gives 0.5 + 1.0 + 0.2 = 1.7.
float RainbowAction::RaycastToAll(Engine::Vector3 from, const std::vector<Square*>& targets, float tail,
    const std::function<void(Square*)>& onReach)
{
    const RainbowAnimationData& timings = Timings();
    const std::vector<Square*> order = RandomSortBySeed(targets);
    // An empty list would divide by zero; with a step of 0 the method returns just `tail`.
    const float step = order.empty() ? 0.f : timings.raycastAllDuration / static_cast<float>(order.size());
    float delay = 0.f;
    float longest = 0.f;
    for (Square* target : order) {
        // An empty square gets no ray and uses up no step, so the rays after it start earlier and
        // `onReach` is not called for it.
        if (!target->HasMiddleEntity())
            continue;
        const Engine::Vector3 to = MiddlePosition(*target);
        const float duration = TravelTime(std::hypot(to.x - from.x, to.y - from.y), timings.trailSpeed);
        longest = std::max(longest, duration);
        const std::string ray = "mofang_shexian_" + ColourWord(target);
        DelayToDo(delay, [this, ray, from, to, duration, target, onReach] {
            BaseEffect* effect = ShowEffectAt(ray, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, from);
            DelayToDo(Timings().triggerAudioDelay,
                [] { AudioManager::Instance().PlayOneShot("LightningSpin_comp"); });
            if (effect)
                SwitchFunction::MoveLinear(effect->transform(), to, duration, {});
            // The arrival is timed on its own and not tied to the movement, so the target is
            // reached even when the ray effect could not be made.
            DelayToDo(duration, [target, onReach, effect] {
                onReach(target);
                if (effect)
                    EffectManager::Instance().HideEffect(effect, Timings().killTrailDelay);
            });
        });
        delay += step;
    }
    // An upper bound: `delay` is already one step past the last start, and `longest` may belong to
    // an earlier ray.
    return longest + delay + tail;
}

void RainbowAction::OperationByFairy(const std::shared_ptr<EliminateInfo>& request,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
    std::vector<Square*> targets, std::function<void()> onDestroySelf, std::function<void()> onEndEvent)
{
    // Position and squares are read now, because the rainbow is taken off its square in a later
    // step that still needs them for grass and unlocking.
    const Engine::Vector3 from = EntityPosition(*self);
    Square* own = self->square();
    Square* partner = other ? other->square() : nullptr;
    LockAll(targets, own, partner, true);
    const std::string colour = ColourWord(targets.empty() ? nullptr : targets.front());
    ShowEffectAt("xiaochu_mofang_" + colour, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, from);
    DelayToDo(Timings().startRaycastDelay,
        [this, request, self, own, partner, targets, colour, from, onDestroySelf = std::move(onDestroySelf),
            onEndEvent = std::move(onEndEvent)] {
            const float rays
                = RaycastToAll(from, targets, Timings().afterRaycastAllDelay, [](Square* target) {
                      if (target->HasFairy())
                          target->Fairy()->RaycastByRainbow();
                  });
            DelayToDo(rays, [this, request, self, own, partner, targets, colour, onDestroySelf, onEndEvent] {
                // The rainbow goes before its targets are struck. Grass is then laid on the pair's
                // squares through the saved pointers.
                self->DestorySelfFromSquare();
                if (request->IsSpread)
                    for (Square* square : { own, partner })
                        if (square)
                            square->SetGrass();
                // The strike shows its own hit effect on each target in the loop below.
                request->PlayFairyEliminateEffect = false;
                CastCombo(request->DestroyType);
                // Collected before any strike on the same square and kept by shared pointer, so
                // the walls can still be struck after destroySelfDelay.
                std::vector<std::pair<std::shared_ptr<BasePart>, RelativeLocation>> walls;
                for (Square* square : targets) {
                    // A chained square adds no walls. Its fairy was set off by the ray, so its
                    // effects are cleared and it returns to idle before the square is struck like
                    // the others.
                    if (square->HasChain()) {
                        if (square->HasFairy()) {
                            square->Fairy()->ClearEffectObjects();
                            square->Fairy()->PlayIdleAnim();
                        }
                    } else {
                        for (const RelativeLocation side : { RelativeLocation::Up, RelativeLocation::Down,
                                 RelativeLocation::Left, RelativeLocation::Right }) {
                            const std::shared_ptr<BasePart>& wall = square->GetBasePart(side);
                            // A part that two targets both report is kept once, with the side seen
                            // from the first. If the Right wall of one target is also the Left
                            // wall of the next, it is stored as Right and struck a single time.
                            if (wall && std::none_of(walls.begin(), walls.end(), [&](const auto& entry) {
                                    return entry.first == wall;
                                }))
                                walls.push_back({ wall, side });
                        }
                    }
                    // Shown before the strike, while the middle entity can still be asked for its
                    // position.
                    if (square->HasMiddleEntity())
                        ShowEffectAt("xiaochu_caihong_shouji_" + colour, MatchGlobalData::LAYERMASK_ITEM,
                            kEffectOrder, MiddlePosition(*square));
                    square->Eliminate(request);
                }
                DelayToDo(Timings().destroySelfDelay,
                    [this, request, own, partner, targets, walls, onDestroySelf, onEndEvent] {
                        // The stored side is cast straight to Direction, so the two enums must
                        // agree on the four sides used here.
                        for (const auto& [wall, side] : walls)
                            wall->TryDestory(static_cast<Direction>(side), request);
                        // Lets the near strikes of the incoming request go, now that targets and
                        // walls have been struck.
                        if (onDestroySelf)
                            onDestroySelf();
                        CastCombo(request->DestroyType);
                        ShakeScreen(Timings());
                        DelayToDo(Timings().unlockSquareDelay, [own, partner, targets, onEndEvent] {
                            // Unlocks before the end event, so whatever that event starts finds
                            // these squares no longer held by this strike.
                            LockAll(targets, own, partner, false);
                            if (onEndEvent)
                                onEndEvent();
                        });
                    });
            });
        });
}

void RainbowAction::OperationByProp(const std::shared_ptr<EliminateInfo>& request,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
    std::vector<Square*> targets, PropType kind, std::function<void()> onDestroySelf,
    std::function<void()> onEndEvent)
{
    const Engine::Vector3 from = EntityPosition(*self);
    Square* own = self->square();
    Square* partner = other->square();
    // The partner's square holds the other power-up, which is removed separately below, so it must
    // get no ray and no change. LockAll still covers it through its own argument.
    std::erase(targets, partner);
    LockAll(targets, own, partner, true);
    const std::string colour = ColourWord(targets.empty() ? nullptr : targets.front());
    ShowEffectAt("xiaochu_mofang_" + colour, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, from);
    // Filled by the rays as they land and read by the later strike steps, hence shared between
    // them instead of copied into each.
    auto changed = std::make_shared<std::vector<Square*>>();
    DelayToDo(Timings().startRaycastDelay,
        [this, request, self, other, own, partner, targets, kind, colour, from, changed,
            onDestroySelf = std::move(onDestroySelf), onEndEvent = std::move(onEndEvent)] {
            const RainbowAnimationData& timings = Timings();
            const std::string light = "hecheng_daoju_guang_" + colour;
            // The tail includes changeFairyDelay because a target changes only that long after its
            // ray lands; without it the strikes could start before the last change.
            const float rays
                = RaycastToAll(from, targets, timings.changeFairyDelay + timings.afterRaycastAllDelay,
                    [this, request, kind, light, changed](Square* target) {
                        ShowEffectAt(
                            light, MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, MiddlePosition(*target));
                        // A chained square is struck as soon as its ray lands. It is not turned
                        // into a power-up and stays out of `changed`, so the later round does not
                        // strike it again.
                        if (target->HasChain()) {
                            target->Eliminate(request);
                            return;
                        }
                        changed->push_back(target);
                        // For a strip partner each target draws its own strip kind, so one rainbow
                        // can leave both directions on the board; other kinds are copied as they
                        // are.
                        const PropType made = kind == PropType::HorStrip || kind == PropType::VerStrip
                            ? CoreTool::RandomStrip()
                            : kind;
                        DelayToDo(Timings().changeFairyDelay, [target, made] {
                            // The change may give no power-up. The square stays in `changed` all
                            // the same and is struck with whatever it holds.
                            if (const std::shared_ptr<BaseProp> prop = target->ChangeFairyType(made, true)) {
                                prop->SetWaitRainbowEliminate(true);
                                prop->OnSquareEntityChanged(MaskLevel::NoAnim, true);
                                prop->RaycastByRainbow();
                            }
                        });
                    });
            DelayToDo(rays,
                [this, request, self, other, own, partner, targets, changed, onDestroySelf, onEndEvent] {
                    // Both power-ups of the pair go before the changed targets fire.
                    self->DestorySelfFromSquare();
                    other->DestorySelfFromSquare();
                    if (request->IsSpread)
                        for (Square* square : { own, partner })
                            square->SetGrass();
                    DelayToDo(Timings().destroySelfDelay,
                        [this, request, own, partner, targets, changed, onDestroySelf, onEndEvent] {
                            if (onDestroySelf)
                                onDestroySelf();
                            CastCombo(DestroyType::Explosion);
                            float wait = 0.f;
                            // Goes from the last square reached to the first, one
                            // eliminateInterval apart. With arrivals A, B, C and an interval of
                            // 0.1, C is struck at 0, B at 0.1 and A at 0.2.
                            for (auto square = changed->rbegin(); square != changed->rend(); ++square) {
                                Square* target = *square;
                                DelayToDo(wait, [target, request] {
                                    // Asked when the strike is due, since the square may hold no
                                    // power-up by then.
                                    if (target->HasProp())
                                        target->Prop()->ClearEffectObjects();
                                    target->Eliminate(request);
                                });
                                wait += Timings().eliminateInterval;
                            }
                            // `wait` has grown by one interval per square, so the unlocking falls
                            // one interval after the last strike, at 0.3 in the example above.
                            // With no changed squares it is scheduled with a delay of 0.
                            DelayToDo(wait, [own, partner, targets, onEndEvent] {
                                LockAll(targets, own, partner, false);
                                if (onEndEvent)
                                    onEndEvent();
                            });
                        });
                });
        });
}

} // namespace MatchCore
