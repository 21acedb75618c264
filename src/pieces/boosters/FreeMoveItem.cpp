#include "pieces/boosters/FreeMoveItem.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/swap/SwitchFunction.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/boosters/SquareLocks.hpp"
#include "pieces/effects/EffectLooks.hpp"

#include <utility>

namespace MatchCore {
namespace {

constexpr int kGloveEffectOrder = 600;

void PlayGloveClip(BaseEffect* glove, std::string_view clip)
{
    Engine::Transform* child
        = glove ? TransformExt::FindTransform(glove->gameObject().transform(), "TweenAnimator") : nullptr;
    if (!child)
        return;
    if (Engine::Animator* animator = child->gameObject().GetComponent<Engine::Animator>())
        animator->Play(clip);
    else if (Engine::Animation* animation = child->gameObject().GetComponent<Engine::Animation>())
        animation->Play(clip);
}

void CheckMatch(Square& square)
{
    if (const std::shared_ptr<BaseFairy> fairy = square.Fairy())
        CombineManager::Instance().TryCombinAndGenPropForSingleFairy(fairy, false);
}

} // namespace

FreeMoveItem::FreeMoveItem()
    : _animData(BoardContext::Instance().GameAnimationData().freeMoveItemData)
{
    _isSingleExecute = false;
}

bool FreeMoveItem::TrySwitch(const Square& self, const Square& other) const
{
    return self.Switchable() && SwitchManager::CanEntityMove(self) && SwitchManager::CanEntityMove(other)
        && other.IsValidMoveInOfPart(&self) && !SwitchManager::IsEntityInvalid(self)
        && !SwitchManager::IsEntityInvalid(other);
}

Direction FreeMoveItem::SwitchDirection(const Square& self, const Square& other)
{
    const Vector2Int step = other.GetFieldPosition() - self.GetFieldPosition();
    if (step == Vector2Int { 1, 0 })
        return Direction::Right;
    if (step == Vector2Int { -1, 0 })
        return Direction::Left;
    if (step == Vector2Int { 0, 1 })
        return Direction::Up;
    return Direction::Down;
}

void FreeMoveItem::Execute(Square& self, Square& other)
{
    if (!TrySwitch(self, other)) {
        AudioManager::Instance().PlayOneShot("not_allow");
        const Direction direction = SwitchDirection(self, other);
        self.OnSwitchForbidden(direction, true, false);
        other.OnSwitchForbidden(direction, false, false);
        Cancel();
        return;
    }
    const auto item = std::static_pointer_cast<FreeMoveItem>(shared_from_this());
    Square* first = &self;
    Square* second = &other;
    ActionStart();
    BaseEffect* glove = ShowEffectAt(
        "prop_glove_effect", MatchGlobalData::LAYERMASK_ITEM, kGloveEffectOrder, self.GetPosition());
    DelayToDo(_animData.moveStartDelay, [item, first, second, glove] {
        const FreeMoveItemData& timing = item->_animData;
        auto locks = std::make_shared<SquareLocks>();
        locks->Lock(first);
        locks->Lock(second);
        item->MoveEntities(first, second, std::move(locks));
        if (glove) {
            Engine::Transform& at = glove->gameObject().transform();
            const Vector2Int step = second->GetFieldPosition() - first->GetFieldPosition();
            const Engine::Vector3 from = at.position();
            SwitchFunction::MoveLinear(at,
                { from.x + static_cast<float>(step.x), from.y + static_cast<float>(step.y), from.z },
                timing.moveDuration, {});
        }
        item->DelayToDo(timing.moveEndDelay, [item, glove] {
            PlayGloveClip(glove, "shoutao_end");
            item->DelayToDo(item->_animData.finishDelay, [item] { item->ActionFinish(); });
        });
    });
    Finish();
}

void FreeMoveItem::MoveEntities(Square* self, Square* other, std::shared_ptr<SquareLocks> locks)
{
    const std::shared_ptr<CoreEntity> moving = self->MiddleEntity();
    const std::shared_ptr<CoreEntity> partner = other->MiddleEntity();
    // The locks go with the move: released when it ends, or when it is dropped unfinished.
    auto end = [self, other, moving, partner, locks = std::move(locks)] {
        if (moving) {
            moving->ResetRenderer();
            moving->ChangeState(EntityState::Idle);
        }
        if (partner)
            partner->ChangeState(EntityState::Idle);
        self->SetMiddleEntity(partner);
        other->SetMiddleEntity(moving);
        locks->ReleaseAll();
        CheckMatch(*self);
        CheckMatch(*other);
    };
    if (moving) {
        moving->AddRendererSortOrder(1);
        moving->ChangeState(EntityState::Switching);
    }
    if (partner) {
        partner->ChangeState(EntityState::Switching);
        if (Engine::Transform* transform = partner->transform())
            SwitchFunction::MoveLinear(*transform, self->GetPosition(), _animData.moveDuration, {});
    }
    Engine::Transform* transform = moving ? moving->transform() : nullptr;
    if (!transform) {
        end();
        return;
    }
    SwitchFunction::MoveLinear(*transform, other->GetPosition(), _animData.moveDuration, std::move(end));
}

} // namespace MatchCore
