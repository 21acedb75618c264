/*
 * Drives the visible reactions of a square: its own animations, the selection marker, the refusal
 * of a swap and the push of a blast. Clicks and highlights go through PlayAnim, which loads clips
 * on demand and stays quiet once the level is ending unless forced. OnSingleClick and
 * OnCancleSingleClick share _selectEffect, so a marker shown by the first is hidden by the second.
 * Blast pushes rely on the _canPushed flag that UpdateCurrentEntities derives from the blockers.
 */
#include "board/field/Square.hpp"

#include "board/effects/EffectManager.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/effects/UVAnimator.hpp"
#include "board/eliminate/BaseEliminate.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Container.hpp"
#include "board/field/Field.hpp"
#include "board/field/PathBlockerChecker.hpp"
#include "board/field/SquareDetail.hpp"
#include "board/generator/EntityTeleportObject.hpp"
#include "board/generator/ExitArrow.hpp"
#include "board/input/TouchArea.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/pool/ObjectTool.hpp"
#include "board/score/SetGrassArgs.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/io/Resources.hpp"
#include "engine/json/JsonRecord.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace MatchCore {

using namespace SquareDetail;

namespace {

// The selection marker shows on the scene layer of board effects.
constexpr std::string_view kSelectMarkerLayer = "Effect";

} // namespace

// --- presentation

void Square::HighLightSquare()
{
    if (!IsNull_)
        PlayAnim("gezi_liang");
}

void Square::OnSingleClick(bool highLightArround)
{
    if (highLightArround)
        for (Square* neighbour : GetAllNeghborsCross())
            neighbour->PlayAnim("around_selected");
    // A marker still held blocks a second one, so repeated clicks do not stack effects. It appears
    // only over an entity that can be switched.
    if (!_selectEffect && CurrentEntity_ && CurrentEntity_->CanSwitch()) {
        if (BaseEffect* marker
            = EffectManager::Instance().ShowEffect("prop_piece_Select_reminder", kSelectMarkerLayer, 30)) {
            marker->transform().SetPosition(GetPosition());
            _selectEffect = marker;
        }
    }
    // The entity reacts only while the field is static, whereas the marker and the neighbours'
    // animation do not wait for that.
    if (CurrentEntity_ && CoreManager::Instance().IsFieldStatic())
        CurrentEntity_->OnSingleClick();
}

void Square::OnCancleSingleClick()
{
    for (Square* neighbour : GetAllNeghborsCross())
        neighbour->PlayAnim("idle");
    if (BaseEffect* marker = _selectEffect.Get())
        EffectManager::Instance().HideEffect(marker, 0.f);
    // Cleared even when there was no marker left to hide, so the next click can show a new one.
    _selectEffect = {};
}

// The touched square plays the refusal on its own entity. The other square first looks for a wall
// on the side facing the touched one: for a swap to the Right it lies to the right, so its Left
// side is checked.
void Square::OnSwitchForbidden(MatchCore::Direction direction, bool isTouchSquare, bool containPahtBlock)
{
    if (isTouchSquare) {
        if (CurrentEntity_)
            CurrentEntity_->PlaySwitchForbiddenAnim(direction, true);
        return;
    }
    RelativeLocation towardTouched;
    switch (direction) {
    case MatchCore::Direction::Up:
        towardTouched = RelativeLocation::Down;
        break;
    case MatchCore::Direction::Down:
        towardTouched = RelativeLocation::Up;
        break;
    case MatchCore::Direction::Left:
        towardTouched = RelativeLocation::Right;
        break;
    case MatchCore::Direction::Right:
        towardTouched = RelativeLocation::Left;
        break;
    default:
        // Any other direction has no facing side; leaving here also ensures towardTouched is set
        // before it is read.
        return;
    }
    // The wall answers only if the caller says a path block was involved; otherwise the entity
    // does, if there is one.
    if (const std::shared_ptr<BasePart>& wall = GetBasePart(towardTouched); wall && containPahtBlock)
        wall->PlaySwitchForbiddenAnim(direction, false);
    else if (CurrentEntity_)
        CurrentEntity_->PlaySwitchForbiddenAnim(direction, false);
}

// Without hardPlay the request is dropped in the winning and losing states. A square lacking its
// object, the TweenAnimator child or the Animation component is skipped silently.
void Square::PlayAnim(std::string_view name, bool hardPlay)
{
    if (!hardPlay) {
        switch (CoreManager::Instance().GameState()) {
        case GameState::PreWin:
        case GameState::Win:
        case GameState::PreLose:
        case GameState::Lose:
            return;
        default:
            break;
        }
    }
    MatchCore::CoreObject* object = CoreObject();
    Engine::Transform* animator
        = object ? TransformExt::FindTransform(object->transform(), "TweenAnimator") : nullptr;
    Engine::Animation* animation
        = animator ? animator->gameObject().GetComponent<Engine::Animation>() : nullptr;
    if (!animation)
        return;
    // A clip is read from resources the first time its name is requested and then stays on the
    // component. A failed load adds nothing, so the next request tries again.
    if (std::none_of(animation->clips().begin(), animation->clips().end(),
            [&](const Engine::AnimationClip& clip) { return clip.name == name; })) {
        const std::string key
            = std::string(MatchGlobalData::PREFAB_FOLDER) + "MatchCoreAnim/Square/" + std::string(name);
        const std::optional<std::string> text = Engine::Resources::LoadText(key);
        Engine::AnimationClip clip;
        Engine::Json::DocumentScope scope(key);
        // The text is tested first because an empty optional must not be dereferenced.
        if (!text || !Engine::Json::ReadRecord(Engine::Json::Parse(*text, key), clip)) {
            LogManager::LogError(std::string(name) + " 动画文件未找到");
            return;
        }
        // Whatever name the record carries is replaced by the requested one; the search above and
        // Play both look clips up by it.
        clip.name = std::string(name);
        animation->AddClip(std::move(clip));
    }
    animation->Play(name);
}

// This and the next two methods differ only in the UVAnimator member they hand to Push.
void Square::StripBoomMove(Engine::Vector2 position, float power)
{
    Push(position, power, &UVAnimator::StripBoomMove);
}

void Square::BoomMove(Engine::Vector2 position, float power)
{
    Push(position, power, &UVAnimator::BoomMove);
}

void Square::AirPlaneBoomMove(Engine::Vector2 position, float power)
{
    Push(position, power, &UVAnimator::AirPlaneBoomMove);
}

// One blocker that refuses pushes stops the whole reaction. Otherwise the middle entity's
// UVAnimator gets the blast position, the square's own position in the plane and the power, and
// afterwards the entities on all layers are told.
void Square::Push(
    Engine::Vector2 position, float power, void (UVAnimator::*push)(Engine::Vector2, Engine::Vector2, float))
{
    if (!_canPushed)
        return;
    if (const std::shared_ptr<CoreEntity> middle = MiddleEntity()) {
        MatchCore::CoreObject* object = middle->CoreObject();
        // A middle entity without an object or UVAnimator just skips the movement; the OnPushed
        // calls below still happen.
        if (UVAnimator* uv = object ? object->UVAnimator() : nullptr) {
            const Engine::Vector3 at = GetPosition();
            (uv->*push)(position, { at.x, at.y }, power);
        }
    }
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order)
        if (const std::shared_ptr<CoreEntity> entity = GetEntityByIndex(order))
            entity->OnPushed();
}

} // namespace MatchCore
