/*
 * Turns hits into growth: Eliminate raises the length, then TryGrow reserves the next square,
 * plays the clip and sends a delayed strike whose post action puts the carrot into that square.
 * Two flags pace this: _isGrowing spans the clip, while _grew lasts until OnFallEndEvent, so hits
 * between two settles add at most one square. A hit that cannot lead to growth ends in Remove,
 * which gives up the covered area.
 */
#include "blockers/CarrotBlock.hpp"

#include "board/data/CarrotEntityData.hpp"
#include "board/data/CoreTool.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BasePart.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <cstdlib>

namespace MatchCore {
namespace {

// Expects a unit step, with y counting upward. TryGrow tests unitDirection_ before it gets here,
// so the final Down stands for (0, -1).
MatchCore::Direction StrikeDirection(Vector2Int step)
{
    if (step == Vector2Int { 0, 1 })
        return MatchCore::Direction::Up;
    if (step == Vector2Int { -1, 0 })
        return MatchCore::Direction::Left;
    if (step == Vector2Int { 1, 0 })
        return MatchCore::Direction::Right;
    return MatchCore::Direction::Down;
}

} // namespace

bool CarrotBlock::LoadData(const Data::EntityAdditionalAttribute& attribute)
{
    if (!BaseBlock::LoadData(attribute))
        return false;
    if (!attribute.Json.empty()) {
        const Data::CarrotEntityData settings = attribute.Load<Data::CarrotEntityData>();
        // A MaxLength of zero or less falls back to 4. The direction is taken as it comes and
        // judged later, in Init.
        _maxLength = settings.MaxLength > 0 ? settings.MaxLength : 4;
        direction = settings.Direction;
    }
    return true;
}

void CarrotBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    _curLength = 1;
    _isGrowing = _grew = false;
    _range = {};
    AreaList = { square };
    // One axis must move by exactly one: (1, 0) sums to 1 and passes, while (1, 1) sums to 2 and
    // (0, 0) to 0, and both fail.
    unitDirection_ = std::abs(direction.x) + std::abs(direction.y) == 1;
    if (!unitDirection_)
        LogManager::LogError("CarrotBlock: direction (" + std::to_string(direction.x) + ", "
            + std::to_string(direction.y) + ") is no unit step; the carrot does not grow");
    // The angle is measured from straight down, so the default direction (0, -1) gives no turn.
    if (Engine::Transform* tween = CodeTweenerTrans())
        tween->SetLocalRotation(CoreTool::SignedAngleBetween(
            { 0.f, -1.f, 0.f }, { static_cast<float>(direction.x), static_cast<float>(direction.y), 0.f }));
    SetIcon();
}

void CarrotBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* child = root ? TransformExt::FindTransform(*root, "Sprite") : nullptr;
    sprite_ = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void CarrotBlock::SetIcon()
{
    if (Engine::SpriteRenderer* renderer = sprite_.Get())
        renderer->SetSprite(SpriteManager::Instance().GetBlockSprite(IconName(), _curLength));
}

void CarrotBlock::Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    if (_isGrowing || _grew)
        return;
    // With _maxLength 4, hits in separate moves raise the length to 2, 3 and 4; the next makes it
    // 5 and removes the carrot. A failed TryGrow needs no rollback of the count, because Remove
    // follows.
    ++_curLength;
    if (_curLength > _maxLength || !TryGrow())
        Remove();
}

void CarrotBlock::Remove()
{
    // Keeps the carrot alive to the end of the call, even if clearing the area drops the last
    // other reference.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    ReduceFloor();
    // The strike's post action tests for this state and does not place a carrot that is being
    // destroyed.
    ChangeState(EntityState::Destroying);
    ClearAreaEntity();
}

bool CarrotBlock::TryGrow()
{
    Square* own = square();
    Field* board = own ? own->Field() : nullptr;
    if (!board || !unitDirection_)
        return false;
    // _range is the offset of the tip from the home square and adds up over the growths: from (3,
    // 5) with direction (0, -1) the targets are (3, 4), then (3, 3).
    _range = _range + direction;
    const int col = own->Col() + _range.x;
    const int row = own->Row() + _range.y;
    if (col < 0 || row < 0 || col >= board->MaxCols() || row >= board->MaxRows())
        return false;
    Square* target = board->GetSquare(col, row);
    if (!target || target->IsNull())
        return false;
    _isGrowing = _grew = true;
    target->SetBlocker(true);
    auto strike = std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true);
    // A part between the old tip and the target gets an absolute strike of its own at once, ahead
    // of the delayed one on the target.
    if (const std::shared_ptr<BasePart> wall = board->GetbasePartByFieldPosition(
            target->GetFieldPosition() - direction, target->GetFieldPosition()))
        if (auto* part = dynamic_cast<IPathBlocker*>(wall.get()))
            part->TryDestory(StrikeDirection(direction),
                std::make_shared<EliminateInfo>(DestroyType::Absolute, false, true));
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    // The blocker mark is cleared before the early returns, so the square is released even when
    // the carrot is gone or being destroyed. The strike holds the carrot weakly, hence the lock.
    strike->AddPostEliminateActoin([weak, target] {
        target->SetBlocker(false);
        const auto self = std::static_pointer_cast<CarrotBlock>(weak.lock());
        if (!self || self->CurState() == EntityState::Destroying)
            return;
        // An entity still leaving (its clip playing) gives way; one that survived the strike stays.
        if (const std::shared_ptr<CoreEntity> there = target->GetEntityByIndex(self->Order());
            there && there->CurState() != EntityState::Destroying) {
            LogManager::LogError("CarrotBlock: (" + std::to_string(target->Col()) + ", "
                + std::to_string(target->Row()) + ") keeps its entity; the carrot does not grow over it");
            return;
        }
        target->SetEntity(self->Order(), self, false);
        self->AreaList.push_back(target);
    });
    // _curLength already counts the new square, so the first growth shows picture 2 and plays
    // "grow2".
    SetIcon();
    const std::string clip = "grow" + std::to_string(_curLength);
    const float length = GetAnimClipLength(clip);
    auto self = std::static_pointer_cast<CarrotBlock>(shared_from_this());
    PlayAnim(clip);
    // For a clip of one second the strike lands at 0.3 s and _isGrowing falls at 1 s. The second
    // callback owns a shared pointer, so the carrot outlives its own clip.
    CoroutineManager::DelayToDo(0.3f * length, [target, strike] { target->Eliminate(strike); });
    CoroutineManager::DelayToDo(length, [self] { self->_isGrowing = false; });
    return true;
}

bool CarrotBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!BaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    ClearAreaEntity();
    FinalEliminate();
    return true;
}

bool CarrotBlock::OnFallEndEvent()
{
    BaseBlock::OnFallEndEvent();
    // Lets the next move's hit grow the carrot again; the false result asks for no wait.
    _grew = false;
    return false;
}

bool CarrotBlock::CheckMotionless()
{
    return !_isGrowing && BaseBlock::CheckMotionless();
}

} // namespace MatchCore
