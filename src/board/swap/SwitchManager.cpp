/*
 * Decides whether a swap or a double click may happen and settles what follows. TrySwitch checks
 * both squares and passes the partner to the moving entity's ISwitchable overload, which plays the
 * animation. CheckSwitchResult judges the exchanged squares, FireSwitchedProp sets off a power-up,
 * and EndPropSwitch tidies up what stays on the board. A swap closes with OnSwitchSuccess, which
 * consumes the limit and starts the fall check, or with OnSwitchFail, which only resumes the tip.
 */
#include "board/swap/SwitchManager.hpp"

#include "board/ai/AITool.hpp"
#include "board/combine/Combine.hpp"
#include "board/data/BlockType.hpp"
#include "board/data/Direction.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/input/GuideInLevelHelper.hpp"
#include "board/level/CoreManager.hpp"
#include "board/match/CombineManager.hpp"
#include "board/swap/ISwitchable.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <memory>

namespace MatchCore {
namespace {

// Looks at the piece the square holds now, so the entities must have been exchanged before this
// can judge a swap.
bool MatchesNow(const Square& square)
{
    if (!square.HasFairy())
        return false;
    const std::shared_ptr<Combine> combine = CombineManager::Instance().GetVaildCombine(square.Fairy());
    return combine && !combine->Fairies.empty();
}

std::shared_ptr<BaseBlock> MiddleBlock(const Square& square)
{
    std::shared_ptr<CoreEntity> entity = square.MiddleEntity();
    if (!entity || entity->EntityType() != EntityType::Block)
        return nullptr;
    // The entity type was checked above, which is what allows the static cast.
    return std::static_pointer_cast<BaseBlock>(entity);
}

bool IsRainbow(const Square& square)
{
    return square.HasProp() && square.Prop()->PropType() == PropType::Rainbow;
}

bool IsCookieOrPizza(const Square& square)
{
    const std::shared_ptr<BaseBlock> block = MiddleBlock(square);
    return block && (block->BlockType() == BlockType::Cookie || block->BlockType() == BlockType::Pizza);
}

} // namespace

void SwitchManager::TrySwitch(Square* self, Square* other)
{
    if (!self || !other)
        return;
    const std::shared_ptr<CoreEntity> moving = self->Switchable();
    // A cast of a null pointer gives null, so this one check covers both an empty square and an
    // entity that cannot be swapped.
    auto* switchable = dynamic_cast<ISwitchable*>(moving.get());
    if (!switchable)
        return;
    // A move the guide does not allow ends silently, without the sound and shake of Forbid.
    if (!CheckIsCanMoveForGuide(*self, *other))
        return;
    if (!CanEntityMove(*self) || !CanEntityMove(*other) || !other->IsValidMoveInOfPart(self)
        || (!self->HasMiddleEntity() && !other->HasMiddleEntity()) || IsEntityInvalid(*self)
        || IsEntityInvalid(*other)) {
        Forbid(*self, *other);
        return;
    }
    // Paused, not stopped: OnSwitchFail can resume the tip, while OnSwitchSuccess drops the
    // possible combines.
    AITool::Instance().PauseTipAnim();
    // The static type of the argument picks the overload, so each kind needs its own branch.
    if (other->HasFairy()) {
        switchable->Switch(other->Fairy());
    } else if (other->HasProp()) {
        switchable->Switch(other->Prop());
    } else if (!other->HasMiddleEntity()) {
        // A move into an empty square returns here and so skips the "Drop" sound and the combo
        // interruption below.
        switchable->Switch(*other);
        return;
    } else if (std::shared_ptr<BaseBlock> block = MiddleBlock(*other)) {
        switchable->Switch(block);
    } else {
        return;
    }
    AudioManager::Instance().PlayOneShot("Drop");
    InterruptScoreCombo();
}

void SwitchManager::Forbid(Square& self, Square& other)
{
    AudioManager::Instance().PlayOneShot("not_allow");
    // The cast carries the bare number over, so both enums must use the same values for the four
    // directions.
    const auto direction = static_cast<Direction>(GetSwitchDirection(self, other));
    self.OnSwitchForbidden(direction, true, false);
    const std::shared_ptr<BaseBlock>& block = other.CurrentBlock();
    // The touched square reacts in every case; the other one only when it holds no fairy and no
    // current block of an order above 1.
    if (!other.HasFairy() && !(block && block->Order() > 1))
        other.OnSwitchForbidden(direction, false, false);
}

bool SwitchManager::TryDoubleClick(Square* square)
{
    // HasProp comes last and guards the use of Prop() below.
    if (!square || square->IsNull() || IsEntityInvalid(*square) || !CheckIsCanUsePropItemForGuide(*square)
        || square->HasChain() || !square->IsFairyVisible() || !square->HasProp())
        return false;
    InterruptScoreCombo();
    auto info = std::make_shared<EliminateInfo>();
    info->range = square->Prop()->NoNearEliminateSquares(square);
    square->Eliminate(info);
    return true;
}

// True when the swap is to stand. A match on either square is enough; failing that, a power-up on
// either square is.
bool SwitchManager::CheckSwitchResult(Square* self, Square* other)
{
    if (!self || !other || (!self->HasMiddleEntity() && !other->HasMiddleEntity()) || IsEntityInvalid(*self)
        || IsEntityInvalid(*other))
        return false;
    if (MatchesNow(*self) || MatchesNow(*other))
        return true;
    // This exception has to come before the general power-up rule: a rainbow with a Cookie or
    // Pizza block gives false, while a bomb with the same block reaches the last line and gives
    // true.
    if (self->HasMiddleEntity() && other->HasMiddleEntity()
        && ((IsRainbow(*self) && IsCookieOrPizza(*other)) || (IsRainbow(*other) && IsCookieOrPizza(*self))))
        return false;
    return self->HasProp() || other->HasProp();
}

void SwitchManager::OnSwitchSuccess()
{
    CoreManager& core = CoreManager::Instance();
    core.ConsumeLimit();
    AITool::Instance().StopPossibleCombines();
    core.StartCheckFallEndEvent(true, true);
}

void SwitchManager::OnSwitchFail()
{
    AITool::Instance().ResumeTipAnim();
}

bool SwitchManager::FireSwitchedProp(
    Square& square, std::shared_ptr<CoreEntity> partner, std::vector<Square*> range, bool isSpread)
{
    // Held in a pointer of its own, since Eliminate may take the power-up off the square and its
    // state is still read afterwards.
    const std::shared_ptr<BaseProp> prop = square.Prop();
    if (!prop)
        return false;
    auto info = std::make_shared<EliminateInfo>();
    info->SwitchEntity = std::move(partner);
    info->range = std::move(range);
    info->IsSpread = isSpread;
    square.Eliminate(info);
    // Being in state Destroying is the proof that the power-up fired; a refused one gives false,
    // which EndPropSwitch takes as a failed swap.
    return prop->CurState() == EntityState::Destroying;
}

void SwitchManager::EndPropSwitch(bool fired, Square& self, Square& other)
{
    // Nothing of the swap that stays on the board may stay hidden, shrunk or out of place: a
    // refused power-up, or a partner its effect left alone.
    for (Square* square : { &self, &other }) {
        const std::shared_ptr<CoreEntity> entity = square->MiddleEntity();
        // An entity already being destroyed is left alone, so it is not made visible again.
        if (!entity || entity->CurState() == EntityState::Destroying)
            continue;
        if (Engine::GameObject* object = entity->sceneObject())
            object->SetActive(true);
        if (Engine::Transform* own = entity->transform())
            own->SetPosition(square->GetPosition());
        if (Engine::Transform* child = entity->CodeTweenerTrans()) {
            // The scale tween is killed first; a running one would overwrite the scale set on the
            // next line.
            Engine::TweenEngine::Instance().Kill(Engine::TweenTargetOf(child->gameObject()));
            child->SetLocalScale({ 1.f, 1.f, 1.f });
        }
        entity->ResetRenderer();
    }
    if (fired)
        OnSwitchSuccess();
    else
        OnSwitchFail();
}

void SwitchManager::PlaySwitchToSE()
{
    AudioManager::Instance().PlayOneShot("item_move");
}

void SwitchManager::PlaySwitchBackSE()
{
    AudioManager::Instance().PlayOneShot("MoveLock");
}

bool SwitchManager::CanEntityMove(const Square& square)
{
    return square.CanMoveIn() && square.CanMoveOut() && !square.IsBlocking() && !square.IsPathed();
}

// An empty square does not count as invalid, which lets a move into an empty square through.
bool SwitchManager::IsEntityInvalid(const Square& square)
{
    const std::shared_ptr<CoreEntity> entity = square.MiddleEntity();
    return entity && !entity->CanSwitch();
}

// Going from (3, 4) to (2, 4) gives the step (-1, 0), so Left. A step that is not right, left or
// up comes out as Down, so callers should pass neighbouring squares.
RelativeLocation SwitchManager::GetSwitchDirection(const Square& self, const Square& other)
{
    const Vector2Int step = other.GetFieldPosition() - self.GetFieldPosition();
    if (step == Vector2Int { 1, 0 })
        return RelativeLocation::Right;
    if (step == Vector2Int { -1, 0 })
        return RelativeLocation::Left;
    if (step == Vector2Int { 0, 1 })
        return RelativeLocation::Up;
    return RelativeLocation::Down;
}

void SwitchManager::InterruptScoreCombo()
{
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::InterruptScoreCombo);
}

bool SwitchManager::CheckIsCanMoveForGuide(const Square& from, const Square& to)
{
    return GuideInLevelHelper::Instance().CheckIsCanMoveForGuide(
        from.GetFieldPosition(), to.GetFieldPosition());
}

bool SwitchManager::CheckIsCanUsePropItemForGuide(const Square& square)
{
    return GuideInLevelHelper::Instance().CheckIsCanUsePropItemForGuide(square.GetFieldPosition());
}

} // namespace MatchCore
