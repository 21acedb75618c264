/*
 * Implements walls that stand on one edge of a square and wear down when struck across it.
 * LoadData must store the side before Init, which places the sprites by it. A strike enters
 * through TryDestory, where each kind decides whether it counts, then plays feedback and passes to
 * Destory, which takes a layer and calls Break at 0. TryAbsoluteDestory skips those conditions and
 * the layer count. Effects are shown before the floor changes, because their choice may depend on
 * it.
 */
#include "blockers/EdgeWall.hpp"

#include "blockers/BlockLook.hpp"
#include "board/data/CrossPlankEntityData.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {
namespace {

bool Has(Direction direction, Direction flag)
{
    return (static_cast<int>(direction) & static_cast<int>(flag)) != 0;
}

bool IsHorizontalSide(MatchCore::RelativeLocation side)
{
    return side == MatchCore::RelativeLocation::Up || side == MatchCore::RelativeLocation::Down;
}

} // namespace

bool EdgeWall::LoadData(const Data::EntityAdditionalAttribute& attribute)
{
    if (!BasePart::LoadData(attribute))
        return false;
    // Both walls' settings hold the one key RelativeLocation.
    SetRelativeLocation(static_cast<MatchCore::RelativeLocation>(
        attribute.Load<Data::CrossPlankEntityData>().RelativeLocation));
    return true;
}

void EdgeWall::GetChild()
{
    BasePart::GetChild();
    Engine::Transform* root = transform();
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and slots from 0. Slots beyond SpriteCount stay null, and the loops
        // over the sprites skip them.
        Engine::Transform* child = root && i < SpriteCount()
            ? TransformExt::FindTransform(*root, "Sprite" + std::to_string(i + 1))
            : nullptr;
        sprites_[static_cast<std::size_t>(i)]
            = child ? child->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
    }
}

void EdgeWall::Init(int id, int floor, Square* square)
{
    BasePart::Init(id, floor, square);
    SetRendererOrder(MatchGlobalData::SortingOrder_4);
    Engine::Vector3 local {};
    float turn = 0.f;
    // The sprites move half a unit from the centre to the edge. Left and Right need no turn, so
    // the picture stands upright by itself. A side outside the four leaves it centred and
    // unturned.
    switch (RelativeLocation()) {
    case MatchCore::RelativeLocation::Up:
        local = { 0.f, 0.5f, 0.f };
        turn = 90.f;
        break;
    case MatchCore::RelativeLocation::Down:
        local = { 0.f, -0.5f, 0.f };
        turn = 90.f;
        break;
    case MatchCore::RelativeLocation::Left:
        local = { -0.5f, 0.f, 0.f };
        break;
    case MatchCore::RelativeLocation::Right:
        local = { 0.5f, 0.f, 0.f };
        break;
    default:
        break;
    }
    for (const auto& ref : sprites_)
        if (Engine::SpriteRenderer* sprite = ref.Get()) {
            sprite->transform().SetLocalPosition(local);
            sprite->transform().SetLocalRotation(turn);
        }
    SetIcon();
}

void EdgeWall::Relase()
{
    // The flag is never cleared, so a second call does nothing and the core object cannot be
    // released twice.
    if (released_)
        return;
    released_ = true;
    BasePart::Relase();
    if (MatchCore::CoreObject* object = CoreObject()) {
        object->Relase();
        SetCoreObject(nullptr);
    }
}

void EdgeWall::PlayStrikeAnim(Direction direction)
{
    const MatchCore::RelativeLocation side = RelativeLocation();
    if (IsHorizontalSide(side)) {
        // Just the part of the direction across the edge matters: a wall on the Up side ignores a
        // pure Left. With combined flags the first match wins, so one clip plays at most.
        if (Has(direction, Direction::Up))
            PlayAnim("dangban_up");
        else if (Has(direction, Direction::Down))
            PlayAnim("dangban_down");
    } else if (side == MatchCore::RelativeLocation::Left || side == MatchCore::RelativeLocation::Right) {
        if (Has(direction, Direction::Right))
            PlayAnim("dangban_right");
        else if (Has(direction, Direction::Left))
            PlayAnim("dangban_left");
    }
}

void EdgeWall::PlaySwitchForbiddenAnim(Direction direction, bool)
{
    PlayStrikeAnim(direction);
}

void EdgeWall::ShowWallEffect(const std::string& name) const
{
    if (name.empty())
        return;
    BaseEffect* effect = EffectManager::Instance().ShowEffect(
        name, MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    if (!effect)
        return;
    // Copies place and turn from the first sprite, so the effect lies along the edge; without that
    // sprite it falls back to the middle of the square.
    if (const Engine::SpriteRenderer* first = sprites_[0].Get()) {
        effect->transform().SetPosition(first->transform().position());
        effect->transform().SetRotation(first->transform().rotation());
    } else if (square()) {
        effect->transform().SetPosition(square()->GetPosition());
    }
    // Effects are reused, so a scale left from an earlier use is reset.
    effect->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    EffectManager::Instance().HideEffect(effect, 1.f);
}

void EdgeWall::Destory()
{
    SetFloor(Floor() - 1);
    SetIcon();
    if (Floor() <= 0)
        Break();
}

void EdgeWall::Break()
{
    // Releasing the wall and taking it off its square may drop the last references, so this one
    // keeps it valid until the end.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    Relase();
    if (Square* own = square())
        own->RemoveBasePart(*this);
}

void EdgeWall::TryAbsoluteDestory(Direction, const std::shared_ptr<EliminateInfo>& info)
{
    // Break holds its own reference just until it returns, and the score message still needs the
    // object after that.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    SetFloor(0);
    Break();
    SendEliminateScoreMessage(info);
}

void CrossPlankPart::SetIcon()
{
    for (int k = 1; k <= 3; ++k)
        if (Engine::SpriteRenderer* sprite = sprites_[static_cast<std::size_t>(k - 1)].Get()) {
            sprite->SetSprite(SpriteManager::Instance().GetPartSprite(IconName() + "_" + std::to_string(k)));
            // Sprites stack by layer: at floor 2 the first and second are active and the third is
            // hidden.
            sprite->gameObject().SetActive(Floor() >= k);
        }
}

std::string CrossPlankPart::StrikeEffect(Direction direction) const
{
    // Reads the floor as it stands, so it has to be called before the layer is taken off.
    if (Floor() >= 3)
        return "dangban_03";
    if (Floor() == 2)
        return "dangban_02";
    switch (direction) {
    case Direction::Up:
        return "dangban_01_up";
    case Direction::Down:
        return "dangban_01_down";
    case Direction::Left:
        return "dangban_01_left";
    case Direction::Right:
        return "dangban_01_right";
    // Combined directions have no effect of their own; the empty name makes ShowWallEffect return
    // without showing anything.
    default:
        return {};
    }
}

void CrossPlankPart::TryDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info)
{
    const int frame = CoreManager::Instance().GameRunFrame();
    // After a hit at frame 100, strikes through frame 120 are ignored and frame 121 counts again.
    // The starting value of -21 lets a strike at frame 0 through.
    if (_lastEliminateFrame >= frame - EliminateInterval)
        return;
    // Stored before the effects and the layer loss, so a further strike set off by them in this
    // frame is refused.
    _lastEliminateFrame = frame;
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    PlayStrikeAnim(direction);
    ShowWallEffect(StrikeEffect(direction));
    Destory();
    SendEliminateScoreMessage(info);
}

void CrossPlankPart::TryAbsoluteDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info)
{
    // Must precede the base call, which sets the floor to 0 and would make a plank of three layers
    // show the effect of a single one.
    ShowWallEffect(StrikeEffect(direction));
    EdgeWall::TryAbsoluteDestory(direction, info);
}

void CrossRopePart::SetIcon()
{
    if (Engine::SpriteRenderer* sprite = sprites_[0].Get()) {
        sprite->SetSprite(SpriteManager::Instance().GetPartSprite(IconName()));
        sprite->gameObject().SetActive(Floor() > 0);
    }
}

bool CrossRopePart::Crosses(Direction direction) const
{
    // Compares whole values instead of testing flags, so a diagonal does not cross the rope.
    if (IsHorizontalSide(RelativeLocation()))
        return direction == Direction::Up || direction == Direction::Down;
    if (RelativeLocation() == MatchCore::RelativeLocation::Left
        || RelativeLocation() == MatchCore::RelativeLocation::Right)
        return direction == Direction::Left || direction == Direction::Right;
    return false;
}

void CrossRopePart::TryDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info)
{
    // A strike without info is refused as well. There is no frame interval here, so each strike
    // that passes costs a layer.
    if (!info || info->DestroyType != DestroyType::Absolute || !Crosses(direction))
        return;
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    PlayStrikeAnim(direction);
    ShowWallEffect("dangban_02");
    Destory();
    SendEliminateScoreMessage(info);
}

void CrossRopePart::TryAbsoluteDestory(Direction direction, const std::shared_ptr<EliminateInfo>& info)
{
    // Neither the axis nor the destroy type is tested on this path, so the rope breaks from any
    // direction.
    ShowWallEffect("dangban_02");
    EdgeWall::TryAbsoluteDestory(direction, info);
}

} // namespace MatchCore
