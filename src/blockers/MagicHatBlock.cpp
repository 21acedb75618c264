/*
 * Runs a blocker that gathers charges from hits and, once full, turns other squares into its
 * target type. A taken hit leads to Charge, which at the last charge starts the opening clip; that
 * clip's events reach the hat through a relay component, with a timer as fallback. GenEntity then
 * picks the squares and throws an icon at each, Arrive converts a square when its icon lands, and
 * the last counted arrival resets the state and asks for a match pass. The relay's flag and the
 * flight flag keep the hat from counting as motionless meanwhile.
 */
#include "blockers/MagicHatBlock.hpp"

#include "blockers/BlockLook.hpp"
#include "blockers/CurvedFlights.hpp"
#include "blockers/MachineStrikes.hpp"
#include "board/data/BlockType.hpp"
#include "board/data/CoreTool.hpp"
#include "board/data/DataLoader.hpp"
#include "board/data/FairyType.hpp"
#include "board/data/MagicHatEntityData.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/data/PropType.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/score/ChargeScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/effects/RainbowRange.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

// Entry i pairs with kSuffixes[i] and spriteRenderers[i]. The lamps must stay at index 4 and
// above, where ShowChargeLights looks for them.
constexpr std::array<const char*, 7> kSprites { "Sprite1", "Sprite2", "Sprite3", "Sprite4", "SpriteA_01",
    "SpriteB_01", "SpriteC_01" };
constexpr std::array<const char*, 7> kSuffixes { "_3", "_4", "_2", "_1", "_6", "_6", "_6" };

// Answers null when the root or the named child is missing, so callers test the result before use.
Engine::SpriteRenderer* FindRenderer(Engine::Transform* root, const char* name)
{
    Engine::Transform* child = root ? TransformExt::FindTransform(*root, name) : nullptr;
    return child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// Both ends of the range count, so a blocker in the middle layer itself also rules the square out.
bool HasBlockerAbovePieces(const Square& square)
{
    for (int order = MatchGlobalData::INDEX_MIDDLE; order <= MatchGlobalData::INDEX_TOPMOST; ++order) {
        const std::shared_ptr<CoreEntity> entity = square.GetEntityByIndex(order);
        if (entity && entity->EntityType() == EntityType::Block)
            return true;
    }
    return false;
}

} // namespace

void MagicHatBlockAnimationEvent::OnAnimationEvent(const Engine::AnimationEvent& event)
{
    if (event.functionName == "StartGen")
        StartGen();
    else if (event.functionName == "GenEntity")
        GenEntity();
    else if (event.functionName == "GenFinish")
        GenFinish();
}

void MagicHatBlockAnimationEvent::GenEntity()
{
    // Runs a copy, so the action may clear or replace genEntityAction without destroying the
    // function that is being executed.
    if (const std::function<void()> action = genEntityAction)
        action();
}

void MagicHatBlockAnimationEvent::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    if (!factory.Has("MagicHatBlockAnimationEvent"))
        factory.Register<MagicHatBlockAnimationEvent>("MagicHatBlockAnimationEvent");
}

bool MagicHatBlock::LoadData(const Data::EntityAdditionalAttribute& attribute)
{
    if (!BaseBlock::LoadData(attribute))
        return false;
    // No settings is a success: the hat keeps the values it already has, by default three charges
    // and three squares per opening.
    if (attribute.Json.empty())
        return true;
    const Data::MagicHatEntityData settings = attribute.Load<Data::MagicHatEntityData>();
    MaxChargeCount = settings.MaxChargeCount;
    MaxGenCountPerUnit = settings.MaxGenCountPerUnit;
    MaxGenCountPerChargeFull = settings.MaxGenCountPerChargeFull;
    targetEntityType = static_cast<MatchCore::EntityType>(settings.targetEntityType);
    targetType = settings.targetType;
    if (MaxChargeCount < 1 || MaxChargeCount > 3) {
        // Only one to three charges have a look and clips.
        const int clamped = std::clamp(MaxChargeCount, 1, 3);
        // Logged before the assignment so that both numbers appear: a loaded 5 opens at 3, a
        // loaded 0 at 1.
        LogManager::LogError("MagicHatBlock: MaxChargeCount " + std::to_string(MaxChargeCount)
            + " is outside 1 to 3; it opens at " + std::to_string(clamped));
        MaxChargeCount = clamped;
    }
    return true;
}

// The variant is picked from MaxChargeCount, so LoadData has to come first for a loaded count to
// choose the look.
void MagicHatBlock::GetAnimtor()
{
    Engine::Transform* root = transform();
    Engine::GameObject* chosen = nullptr;
    for (int n = 1; n <= 3; ++n) {
        Engine::Transform* child
            = root ? TransformExt::FindTransform(*root, "TweenAnimator_" + std::to_string(n)) : nullptr;
        if (!child)
            continue;
        child->gameObject().SetActive(n == MaxChargeCount);
        if (n == std::min(MaxChargeCount, 3))
            chosen = &child->gameObject();
    }
    SetAnimatorTweener(chosen);
    BaseBlock::GetAnimtor();
    Engine::Transform* animated = chosen ? &chosen->transform() : nullptr;
    // Detaches the relay kept from an earlier call, so that the clip of a variant no longer chosen
    // cannot trigger this hat.
    if (MagicHatBlockAnimationEvent* previous = Relay())
        previous->genEntityAction = nullptr;
    magicHatBlockAnimationEvent = chosen ? chosen->GetComponent<MagicHatBlockAnimationEvent>() : nullptr;
    // The relay stores the callback, so it holds the hat weakly; a strong reference would let the
    // relay keep a removed hat alive.
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    if (MagicHatBlockAnimationEvent* relay = Relay())
        relay->genEntityAction = [weak] {
            if (const auto self = std::static_pointer_cast<MagicHatBlock>(weak.lock()))
                self->GenEntity();
        };
    // The search starts at the chosen variant, not at the hat's root, so a sprite of the same name
    // in a hidden variant is not taken. Without a variant the entries become empty.
    for (std::size_t i = 0; i < kSprites.size(); ++i)
        spriteRenderers[i] = FindRenderer(animated, kSprites[i]);
    entityIcon = FindRenderer(animated, "Sprite_X");
}

void MagicHatBlock::SetIcon()
{
    const SpriteManager& sprites = SpriteManager::Instance();
    for (std::size_t i = 0; i < kSprites.size(); ++i)
        if (Engine::SpriteRenderer* renderer = spriteRenderers[i].Get())
            renderer->SetSprite(sprites.GetBlockSprite(IconName() + kSuffixes[i], 0));
    ShowChargeLights();
    Engine::SpriteRenderer* icon = entityIcon.Get();
    if (!icon)
        return;
    // Stays null for an unknown record or another entity type; the icon is then set to null and
    // does not keep an earlier picture.
    std::shared_ptr<const Engine::Sprite> picture;
    const std::string name = CoreTool::GetEntityTypeName(targetEntityType, targetType);
    switch (targetEntityType) {
    case EntityType::Block:
        if (const auto* record = Data::DataLoader::BlockRecord(name))
            picture = sprites.GetBlockSprite(record->IconName, 0);
        break;
    case EntityType::Prop:
        // This power-up has a fixed sprite name here; the others take the icon name from their
        // record.
        if (targetType == static_cast<int>(PropType::AirPlane))
            picture = sprites.GetPropSprite("boost_marmalade_oblique");
        else if (const auto* record = Data::DataLoader::PropRecord(name))
            picture = sprites.GetPropSprite(record->IconName);
        break;
    case EntityType::Fairy:
        if (const auto* record = Data::DataLoader::FairyRecord(name))
            picture = sprites.GetFairySprite(record->IconName);
        break;
    default:
        break;
    }
    icon->SetSprite(std::move(picture));
}

void MagicHatBlock::ShowChargeLights()
{
    // The lamps "SpriteA_01" .. "SpriteC_01" light one per charge held, all while it opens.
    const int lit = magicHatState == MagicHatStates::GenEntity ? 3 : static_cast<int>(magicHatState);
    // Lamp number i - 4 is lit while it is below both limits. Charge1 lights index 4 only; a hat
    // with MaxChargeCount 2 that is opening has lit 3, cut to 2, so indexes 4 and 5 light and 6
    // stays dark.
    for (std::size_t i = 4; i < spriteRenderers.size(); ++i)
        if (Engine::SpriteRenderer* lamp = spriteRenderers[i].Get())
            lamp->gameObject().SetActive(static_cast<int>(i) - 4 < std::min(lit, MaxChargeCount));
}

void MagicHatBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    // openings_ is deliberately not part of this reset: a timer still pending from an earlier
    // opening must not find its number in use again.
    magicHatState = MagicHatStates::Charge0;
    currentChargeCount = 0;
    targetCount = 0;
    isGenEntityMoveToTargetSquare = false;
    chosen_.clear();
    // The lamps and the idle clip are both chosen from magicHatState, so they are refreshed after
    // the reset.
    ShowChargeLights();
    if (MagicHatBlockAnimationEvent* relay = Relay())
        relay->Init();
    ReturnIdleAnim();
}

void MagicHatBlock::Relase()
{
    // Cut before the base release, so an event from a clip still running no longer reaches the
    // hat.
    if (MagicHatBlockAnimationEvent* relay = Relay())
        relay->genEntityAction = nullptr;
    BaseBlock::Relase();
}

bool MagicHatBlock::IsPlayingGenAnim() const
{
    const MagicHatBlockAnimationEvent* relay = Relay();
    // A hat without a relay counts as not playing, so a missing component does not block charging
    // or rest.
    return relay && relay->isGeningEntity;
}

bool MagicHatBlock::TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!MachineStrikes::Hit(*this, info, result))
        return false;
    // The strike counts as taken even when Charge declines it: a hit during the opening clip adds
    // nothing, yet FinalEliminate runs and the answer is true.
    Charge();
    FinalEliminate();
    return true;
}

bool MagicHatBlock::TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!MachineStrikes::NearHit(*this, info, result))
        return false;
    Charge();
    FinalEliminate();
    return true;
}

bool MagicHatBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    return MachineStrikes::Absolute(*this, info, result);
}

void MagicHatBlock::Charge()
{
    if (IsPlayingGenAnim() || BoardContext::Instance().CurGameState() != GameState::Playing
        || genCountCurrentUnit > MaxGenCountPerUnit)
        return;
    // With MaxChargeCount 3, a count of 2 becomes 3, which gives state Charge3 and clip
    // "MH_chongneng3" and then meets the full test below. The cast relies on the enum values being
    // equal to the charge counts.
    currentChargeCount = std::min(currentChargeCount + 1, MaxChargeCount);
    magicHatState = static_cast<MagicHatStates>(currentChargeCount);
    PlayAnim("MH_chongneng" + std::to_string(std::min(currentChargeCount, 3)));
    AudioManager::Instance().PlayOneShot("ArefactSound");
    // The count restarts at 0 as soon as the hat opens, while the state stays GenEntity;
    // OnArrivalCounted later derives the new state from whatever the count is by then.
    if (currentChargeCount == MaxChargeCount) {
        magicHatState = MagicHatStates::GenEntity;
        PlayAnim("MH_kaiqi");
        currentChargeCount = 0;
        targetCount = 0;
        // Re-arms GenEntity, which otherwise returns at once because the previous opening has
        // already generated.
        genRaised_ = false;
        const int opening = ++openings_;
        // The clip's events drive the opening; a clip cut short still ends its generate part, so
        // the board is never held for ever.
        std::weak_ptr<CoreEntity> weak = weak_from_this();
        CoroutineManager::DelayToDo(GetAnimClipLength("MH_kaiqi"), [weak, opening] {
            const auto self = std::static_pointer_cast<MagicHatBlock>(weak.lock());
            // The timer acts only for the opening that started it: the timer of opening 1 does
            // nothing once openings_ is 2, the state has moved on or the hat is gone.
            if (!self || self->openings_ != opening || self->magicHatState != MagicHatStates::GenEntity)
                return;
            if (!self->genRaised_)
                self->GenEntity();
            // Clears the relay's flag in case the clip's own event did not come; while it is set,
            // Charge refuses hits and CheckMotionless stays false.
            if (MagicHatBlockAnimationEvent* relay = self->Relay())
                relay->GenFinish();
        });
    }
    // Placed after the full branch, so a hat that has just opened lights its lamps from GenEntity
    // and not from the last charge state.
    ShowChargeLights();
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetChargeScore,
        ChargeScoreArgs { std::static_pointer_cast<BaseBlock>(shared_from_this()) });
}

void MagicHatBlock::ReturnIdleAnim()
{
    switch (magicHatState) {
    case MagicHatStates::Charge0:
        BaseBlock::ReturnIdleAnim();
        break;
    case MagicHatStates::Charge1:
    case MagicHatStates::Charge2:
    case MagicHatStates::Charge3:
        // The state's number is part of the clip name: Charge2 plays "MH_chongneng2_idle".
        PlayAnim("MH_chongneng" + std::to_string(static_cast<int>(magicHatState)) + "_idle", {}, 1.f, false);
        break;
    // From the open state the hat plays "MH_huifu" first and goes to "idle" from that clip's end;
    // the weak reference allows for a hat that is gone by then.
    case MagicHatStates::GenEntity: {
        std::weak_ptr<CoreEntity> weak = weak_from_this();
        PlayAnim(
            "MH_huifu",
            [weak] {
                if (const std::shared_ptr<CoreEntity> self = weak.lock())
                    self->PlayAnim("idle", {}, 1.f, false);
            },
            1.f, false);
        break;
    }
    }
}

void MagicHatBlock::OnSingleClick()
{
    // Clicks are ignored at full charge and while open, so "triggered" cannot replace the opening
    // clip.
    if (magicHatState == MagicHatStates::Charge0 || magicHatState == MagicHatStates::Charge1
        || magicHatState == MagicHatStates::Charge2)
        PlayAnim("triggered");
}

bool MagicHatBlock::OnFallEndEvent()
{
    BaseBlock::OnFallEndEvent();
    genCountCurrentUnit = 0;
    return false;
}

bool MagicHatBlock::CheckMotionless()
{
    // The first flag covers the opening clip, the second the time from the throw to the last
    // counted arrival; they can overlap, and either one alone keeps the board waiting.
    return !IsPlayingGenAnim() && !isGenEntityMoveToTargetSquare && BaseBlock::CheckMotionless();
}

std::vector<Square*> MagicHatBlock::ChooseTargets() const
{
    // The buckets hold: a, pieces that already are the target; b, pieces no open goal needs; c,
    // pieces an open goal needs; d, squares without a piece that are not pathed.
    std::vector<Square*> a, b, c, d;
    const Field* board = square() ? square()->Field() : nullptr;
    if (!board)
        return {};
    BoardContext& context = BoardContext::Instance();
    for (Square* at : board->GetAllSquare(false)) {
        if (at->IsBlocking() || !at->IsAvailable() || at->HasProp() || HasBlockerAbovePieces(*at))
            continue;
        if (const std::shared_ptr<BaseFairy>& piece = at->Fairy()) {
            if (!piece->CanDestroy())
                continue;
            // Tested before the goal check, so a piece that already is the target lands in the
            // last-choice bucket even if a goal needs it.
            if (targetEntityType == EntityType::Fairy && static_cast<int>(piece->FairyType()) == targetType)
                a.push_back(at);
            else if (context.IsUncompletedOfTargetType(piece->LevelTargetType()))
                c.push_back(at);
            else
                b.push_back(at);
        } else if (!at->IsPathed()) {
            d.push_back(at);
        }
    }
    // Shuffled from the level's own source, so a replay converts the same squares.
    std::vector<Square*> out;
    // A negative setting becomes 0 before the cast, since -1 as an unsigned size would be a huge
    // limit.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, MaxGenCountPerChargeFull));
    // The bucket order is the priority; shuffling happens only inside a bucket. With wanted 3, two
    // squares in b and five in d, both of b are taken and one of d, while c and a are not reached.
    // Too few candidates give a shorter list.
    for (std::vector<Square*>* bucket : { &b, &d, &c, &a })
        for (Square* at : RandomSortBySeed(*bucket)) {
            if (out.size() >= wanted)
                return out;
            out.push_back(at);
        }
    return out;
}

void MagicHatBlock::GenEntity()
{
    if (genRaised_)
        return; // once per opening
    genRaised_ = true;
    chosen_ = ChooseTargets();
    AudioManager::Instance().PlayOneShot("EggCount");
    // Without targets no arrival follows to clear this flag, and raising it would keep
    // CheckMotionless false.
    if (!chosen_.empty())
        isGenEntityMoveToTargetSquare = true;
    // Arrive erases from chosen_, so the loop walks a copy; an icon landing during the loop would
    // otherwise invalidate its iterators.
    const std::vector<Square*> targets = chosen_;
    for (Square* target : targets)
        Throw(target);
}

void MagicHatBlock::Throw(Square* target)
{
    BaseEffect* effect = EffectManager::Instance().ShowEffect(
        "MagicHatTarget", MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    ++targetCount;
    // Set for the whole flight and cleared in Arrive; the two calls must stay paired or the square
    // remains marked.
    target->SetBlocker(true);
    if (const std::shared_ptr<CoreEntity> middle = target->MiddleEntity(); middle && middle->CanDestroy())
        middle->ChangeState(EntityState::Destroying);
    Engine::SpriteRenderer* icon = entityIcon.Get();
    if (effect && icon)
        if (auto* shown = effect->gameObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
            shown->SetSprite(icon->sprite());
    // Without an icon renderer the flight starts from the hat's own position.
    const Engine::Vector3 from = icon ? icon->transform().position() : BlockPosition(*this);
    // A strong reference, unlike in the opening timer: the landing must still convert the square
    // and clear its mark even if the hat has left the board during the flight.
    const auto self = std::static_pointer_cast<MagicHatBlock>(shared_from_this());
    // The effect may be gone by the time the icon lands, so it is kept as a reference that is
    // tested before hiding.
    Engine::ComponentRef<BaseEffect> flier = effect;
    MagicHatChild child;
    child.Set(
        effect, from, target->GetPosition(),
        [target] {
            // The occupant is looked up when the callback runs, not captured at the throw, because
            // it may have changed by then.
            if (const std::shared_ptr<CoreEntity> middle = target->MiddleEntity();
                middle && middle->GetAnimClip("narrow"))
                middle->PlayAnim("narrow", {}, 1.f, false);
        },
        [self, target, flier] {
            self->Arrive(target);
            if (BaseEffect* shown = flier.Get())
                EffectManager::Instance().HideEffect(shown, 0.f);
        });
}

void MagicHatBlock::Arrive(Square* target)
{
    // Stays null for an entity type outside the three cases; the square is released and the
    // arrival counted all the same.
    std::shared_ptr<CoreEntity> made;
    switch (targetEntityType) {
    case EntityType::Fairy:
        made = target->ChangeFairyType(static_cast<FairyType>(targetType));
        break;
    case EntityType::Prop:
        made = target->ChangeFairyType(static_cast<PropType>(targetType), false);
        break;
    case EntityType::Block:
        made = target->ChangeFairyType(static_cast<MatchCore::BlockType>(targetType));
        break;
    default:
        break;
    }
    // The square is released as soon as it is converted, without waiting for the "fly_end" clip;
    // only the count waits for that.
    target->SetBlocker(false);
    std::erase(chosen_, target);
    const auto self = std::static_pointer_cast<MagicHatBlock>(shared_from_this());
    // Without a new entity or its clip the count runs at once, so the board still comes to rest.
    if (made && made->GetAnimClip("fly_end"))
        made->PlayAnim("fly_end", [self] { self->OnArrivalCounted(); });
    else
        OnArrivalCounted();
}

void MagicHatBlock::OnArrivalCounted()
{
    // With three icons thrown, the first two arrivals bring the count to 2 and 1 and return; the
    // third brings it to 0 and closes the opening.
    if (--targetCount > 0)
        return;
    isGenEntityMoveToTargetSquare = false;
    // Usually 0, hence Charge0; a hit taken after the clip ended but before the last arrival
    // leaves 1, and the hat resumes at Charge1.
    magicHatState = static_cast<MagicHatStates>(currentChargeCount);
    ShowChargeLights();
    // The converted squares may complete a match, so the field is checked once, after the last
    // arrival. A hat that has left its square has no field and skips this.
    if (Field* board = square() ? square()->Field() : nullptr)
        CombineManager::Instance().TryCombineAndGenPropInCurField(*board);
}

} // namespace MatchCore
