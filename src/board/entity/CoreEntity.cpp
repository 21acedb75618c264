/*
 * Gives board entities their shared behaviour: registration, motion, state, clips and drawing
 * order. InitCoreEntity joins the step event and the field listeners, then looks up the child
 * objects and starts the idle clip. From then on OnStep runs the entity's own update and its
 * Moveable, whose callbacks lead to the landing and slant clips. Relase takes the entity out of
 * the event and the list again and stops what is still pending on its object.
 */
#include "board/entity/CoreEntity.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/UVAnimator.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "board/motion/Moveable.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {
namespace {

Engine::Transform* TransformOf(const Engine::ObjectRef& ref)
{
    Engine::GameObject* object = ref.Get();
    return object ? &object->transform() : nullptr;
}

} // namespace

void CoreEntity::SetCoreObject(MatchCore::CoreObject* coreObject)
{
    coreObject_ = coreObject;
}

Engine::GameObject* CoreEntity::sceneObject() const
{
    MatchCore::CoreObject* object = CoreObject();
    return object ? &object->gameObject() : nullptr;
}

Engine::Transform* CoreEntity::transform() const
{
    Engine::GameObject* object = sceneObject();
    return object ? &object->transform() : nullptr;
}

Engine::Transform* CoreEntity::CodeTweenerTrans() const
{
    return TransformOf(codeTweener_);
}

Engine::Transform* CoreEntity::AnimatorTweenerTrans() const
{
    return TransformOf(animatorTweener_);
}

// --- virtual operations

CoreEntity::~CoreEntity()
{
    // The step event calls through a plain pointer: an entity that goes while still stepping
    // (its level forgotten at once) leaves it first.
    if (stepToken_ != 0 && Engine::Runtime::Exists() && Engine::Runtime::Current().Has<BoardContext>())
        BoardContext::Instance().onFixedUpdateEvent.Remove(stepToken_);
}

// Leaving the listener list can drop the last shared hold on the entity, so a caller must keep its
// own reference across this call, as DestorySelfFromSquare does.
void CoreEntity::Relase()
{
    BoardContext& context = BoardContext::Instance();
    context.onFixedUpdateEvent.Remove(stepToken_);
    // Zero means not registered; the destructor then leaves the event alone.
    stepToken_ = 0;
    context.RemoveFieldListener(*this);
    RelaseMoveable();
    if (Engine::GameObject* tween = codeTweener_.Get())
        Engine::TweenEngine::Instance().Kill(Engine::TweenTargetOf(*tween));
    StopTipAnim();
    // The object goes back to its pool and may serve another entity before the call is due.
    CancelReturnIdle();
    // A negative mark means no clip is set. An entity released halfway into its first square would
    // otherwise leave its clip on the renderers of the object it gives up.
    if (enteringUntil_ >= 0) {
        enteringUntil_ = -1;
        SetRenderersClip(std::nullopt);
    }
}

// Clears both references first, so an object without these children leaves no link to an earlier
// one. "Tween" is put back to a neutral pose because code tweens may have left it moved, turned or
// scaled. The animation lookup comes last since it reads the animator reference set here.
void CoreEntity::GetChild()
{
    codeTweener_ = {};
    animatorTweener_ = {};
    Engine::Transform* root = transform();
    if (root) {
        if (Engine::Transform* tween = TransformExt::FindTransform(*root, "Tween")) {
            tween->SetLocalPosition({});
            tween->SetLocalRotation(0.f);
            tween->SetLocalScale({ 1.f, 1.f, 1.f });
            codeTweener_ = &tween->gameObject();
        }
        if (Engine::Transform* animator = TransformExt::FindTransform(*root, "TweenAnimator"))
            animatorTweener_ = &animator->gameObject();
    }
    GetAnimtor();
}

void CoreEntity::GetAnimtor()
{
    Engine::Transform* animator = AnimatorTweenerTrans();
    // Without a "TweenAnimator" child there is no player, and PlayAnim then returns at once
    // without calling its callback.
    animation = animator ? animator->gameObject().GetComponent<Engine::Animation>() : nullptr;
}

void CoreEntity::OnFixedUpdate() { }

void CoreEntity::OnStep()
{
    // Kept for the call: a landing may release the entity (and the last hold on it) and its
    // Moveable.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    OnFixedUpdate();
    if (const std::shared_ptr<Moveable> moveable = moveable_)
        moveable->OnFixedUpdate();
    // Reads the member again, not the local copy, because the step above may have released the
    // Moveable. The clip is lifted when there is no motion left or its count has reached the mark.
    if (enteringUntil_ >= 0 && (!moveable_ || moveable_->count() >= enteringUntil_)) {
        enteringUntil_ = -1;
        SetRenderersClip(std::nullopt);
    }
}

// Hides the part of an entity that still lies upstream of the square it comes in through. For a
// centre of (2, 5) and direction (0, -1) the rectangle starts at y = 5 - 1000 = -995 and gets the
// height 5.5 + 995 = 1000.5, so nothing above the square's top edge at 5.5 is drawn. A vertical
// direction wins over a horizontal one, and a zero direction leaves the full rectangle, which
// hides nothing on a board.
void CoreEntity::MaskUntilEntered(const Square& square)
{
    if (!moveable_)
        return;
    // The half-plane downstream of the square's upstream edge, as a rectangle far larger than
    // any board.
    constexpr float kFar = 1000.f;
    const Engine::Vector3 centre = square.GetPosition();
    const Vector2Int d = square.Direction();
    Engine::Rect clip { centre.x - kFar, centre.y - kFar, 2.f * kFar, 2.f * kFar };
    if (d.y < 0)
        clip.height = centre.y + 0.5f - clip.y;
    else if (d.y > 0) {
        clip.y = centre.y - 0.5f;
        clip.height = centre.y + kFar - clip.y;
    } else if (d.x < 0)
        clip.width = centre.x + 0.5f - clip.x;
    else if (d.x > 0) {
        clip.x = centre.x - 0.5f;
        clip.width = centre.x + kFar - clip.x;
    }
    // With a count of 3 the mark becomes 4, and OnStep lifts the clip in the first step that finds
    // the count at 4 or more.
    enteringUntil_ = moveable_->count() + 1;
    SetRenderersClip(clip);
}

// Reaches only the renderers collected by SetRendererOrder, so that must have run first; those on
// the "Effect" layer are not among them and stay unclipped. An empty value removes the clip.
void CoreEntity::SetRenderersClip(const std::optional<Engine::Rect>& clip)
{
    for (const Engine::ComponentRef<Engine::Renderer>& renderer : _renderers)
        if (Engine::Renderer* alive = renderer.Get())
            alive->SetClipRect(clip);
}

// Numbers the renderers upward from `startOrder` in the order they are found. With a start of 30
// and an effect renderer between two others, the two get 30 and 31, since the effect one takes the
// fixed effect order and uses up no number. The remembered base orders are dropped too, so
// SetOrginalRendererSortOrders has to follow before ResetRenderer can restore anything.
void CoreEntity::SetRendererOrder(int startOrder)
{
    _renderers.clear();
    _orginalRendererSortOrders.clear();
    if (MatchCore::CoreObject* coreObject = CoreObject(); coreObject && coreObject->UVAnimator())
        coreObject->UVAnimator()->Init();
    Engine::GameObject* object = sceneObject();
    if (!object)
        return;
    const int effectLayer = Engine::Layers::NameToLayer("Effect");
    for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(true)) {
        // A negative layer number means no such layer is known; every renderer is then numbered as
        // an ordinary one.
        if (effectLayer >= 0 && renderer->gameObject().layer() == effectLayer) {
            renderer->SetSortingOrder(MatchGlobalData::SortingOrder_Effect);
            continue;
        }
        renderer->SetSortingOrder(startOrder + static_cast<int>(_renderers.size()));
        _renderers.emplace_back(renderer);
    }
}

void CoreEntity::OnEntityTypeChanged() { }

void CoreEntity::OnSquareEntityChanged(MatchCore::MaskLevel, bool) { }

bool CoreEntity::TryNearEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    return false;
}

void CoreEntity::FinalEliminate()
{
    IsFinished_ = true;
}

void CoreEntity::DestorySelfFromSquare()
{
    // The square may hold the last reference.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    if (Square* own = square()) {
        // The layer is emptied only while it still holds this ID, so another entity that has taken
        // the place meanwhile is not removed. The release comes after the square has let go.
        const std::shared_ptr<CoreEntity> inLayer = own->GetEntityByIndex(Order_);
        if (inLayer && inLayer->ID() == ID_)
            own->SetEntity(Order_, nullptr, true);
    }
    Relase();
}

// The callback is timed by the clip's length, not tied to the clip's playing. If a clip of length
// 0.4 is replaced after 0.1, its callback still comes at 0.4, while its return to idle is
// cancelled by the newer clip.
void CoreEntity::PlayAnim(std::string_view name, std::function<void()> callback, float, bool returnIdle)
{
    Engine::GameObject* object = sceneObject();
    Engine::Animation* player = animation.Get();
    if (!object || !player)
        return;
    const Engine::AnimationClip* clip = GetAnimClip(name);
    if (!object->activeInHierarchy()) {
        // Nothing plays on a hidden piece (the board's show sweep has not reached it), but what
        // waits for the clip still comes: a hidden piece that is matched must leave the board.
        if (clip && callback)
            CoroutineManager::DelayToDo(clip->length, std::move(callback));
        return;
    }
    // A missing clip is logged and ends the call; the callback does not run.
    if (!clip) {
        LogManager::LogError(std::string(name) + " 动画缺失 ， gamobjec = " + object->name());
        return;
    }
    const float length = clip->length;
    const bool loops = clip->loop;
    player->Play(name);
    if (callback)
        CoroutineManager::DelayToDo(length, std::move(callback));
    // A return still pending from the previous clip would cut the new one short.
    CancelReturnIdle();
    if (!loops && returnIdle) {
        // Holds the entity weakly, so a waiting return does not keep a released one alive.
        temp = CoroutineManager::DelayToDo(length, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) {
                // Cleared before the idle clip starts: PlayAnim calls CancelReturnIdle, which
                // would otherwise try to stop the very call that is running.
                self->temp = {};
                self->ReturnIdleAnim();
            }
        });
    }
}

void CoreEntity::ReturnIdleAnim()
{
    // No return to idle is asked for; a non-looping idle clip would otherwise restart itself each
    // time it ended.
    PlayAnim(IdleClipName(), {}, 1.f, false);
}

void CoreEntity::DoTarget(bool useAnim)
{
    BoardContext& context = BoardContext::Instance();
    if (context.CurGameState() != GameState::Playing)
        return;
    // Prefers the "Tween" child, whose position includes any offset a code tween gives it relative
    // to the root.
    Engine::Transform* at = CodeTweenerTrans() ? CodeTweenerTrans() : transform();
    const Engine::Vector3 position = at ? at->position() : Engine::Vector3 {};
    context.DoTarget(LevelTargetType_,
        DoLevelTargetArgs::GetTargetArgs(LevelTargetType_, position.x, position.y, useAnim));
}

bool CoreEntity::CanFall()
{
    // Falling is accepted too, so an entity already on its way can be sent on to a further square.
    return CurState_ == EntityState::Idle || CurState_ == EntityState::Falling;
}

bool CoreEntity::CanSwitch()
{
    return CurState_ == EntityState::Idle;
}

bool CoreEntity::CanDestroy()
{
    // Compared with CanSwitch, this also lets an entity that is Unchaining through, and CanMatch
    // follows it.
    return CurState_ == EntityState::Idle || CurState_ == EntityState::Unchaining;
}

bool CoreEntity::CanMatch()
{
    return CanDestroy();
}

void CoreEntity::OnReachFinalSquareHandle(Engine::Vector2 direction)
{
    // Comes first so that the entity is Idle again before the bounce. The landing sound plays for
    // every entity that gets here, but the bounce needs both a UVAnimator and a square to centre
    // on.
    StopFall();
    AudioManager::Instance().PlayOneShot("ElementFall");
    MatchCore::CoreObject* object = CoreObject();
    UVAnimator* uv = object ? object->UVAnimator() : nullptr;
    const Square* own = square();
    if (!uv || !own)
        return;
    const Engine::Vector3 centre = own->GetPosition();
    uv->BounceMove({ centre.x, centre.y },
        BoardContext::Instance().GameAnimationData().springbackAnimationData.Power, direction);
}

void CoreEntity::OnHorizontalVelocityChanged(Vector2Int direction)
{
    // A repeated direction must not restart the slant clip. Directions other than plain left or
    // right are remembered without a clip, and StopFall later picks the end clip from the
    // remembered value.
    if (direction == currentHorAnimDirection_)
        return;
    currentHorAnimDirection_ = direction;
    if (direction == Vector2Int { 1, 0 })
        PlayAnim("slant_right_start");
    else if (direction == Vector2Int { -1, 0 })
        PlayAnim("slant_left_start");
}

// The clips are named opposite to the direction's sign: (1, 0) plays "tip_left" and (0, -1) plays
// "tip_up". The horizontal part is tested first, so (1, 1) also gives "tip_left", and a zero
// direction gives "tip_self". For a blocker nothing plays and the callback is not called.
void CoreEntity::PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback)
{
    if (EntityType() == MatchCore::EntityType::Block)
        return;
    const char* clip = "tip_self";
    if (direction.x < 0.f)
        clip = "tip_right";
    else if (direction.x > 0.f)
        clip = "tip_left";
    else if (direction.y < 0.f)
        clip = "tip_up";
    else if (direction.y > 0.f)
        clip = "tip_down";
    PlayAnim(clip, std::move(callback));
}

void CoreEntity::StopTipAnim() { }

void CoreEntity::PlayGeneratedAnim()
{
    PlayAnim("generated");
}

void CoreEntity::PlayShowAnim()
{
    PlayAnim("show");
}

void CoreEntity::PlayHideAnim(bool returnIdle)
{
    PlayAnim("hide", {}, 1.f, returnIdle);
}

void CoreEntity::PlayIdleAnim()
{
    PlayAnim(IdleClipName(), {}, 1.f, false);
}

void CoreEntity::PlaySwitchForbiddenAnim(Direction direction, bool)
{
    const Engine::Animation* player = animation.Get();
    // Only "idle" may be interrupted. Any other running clip, including the masked idle variants,
    // keeps playing and the refusal is not shown.
    if (player && player->isPlaying() && !player->IsPlaying("idle"))
        return;
    switch (direction) {
    case Direction::Up:
        PlayAnim("invalid_switch_up");
        break;
    case Direction::Down:
        PlayAnim("invalid_switch_down");
        break;
    case Direction::Left:
        PlayAnim("invalid_switch_left");
        break;
    case Direction::Right:
        PlayAnim("invalid_switch_right");
        break;
    default:
        break;
    }
}

void CoreEntity::OnSingleClick() { }

void CoreEntity::OnPushed() { }

void CoreEntity::SendEliminateScoreMessage(const std::shared_ptr<EliminateInfo>& info)
{
    EliminateScoreArgs args;
    // The message shares ownership, so the entity stays valid for receivers as long as the
    // arguments exist.
    args.CEntity = shared_from_this();
    // A strike without info is scored as a normal one.
    if (!info || info->DestroyType == DestroyType::Normal)
        args.calRatioType = ScoreCalculateRatioType::NormalEliminateType;
    else if (info->DestroyType == DestroyType::Explosion)
        args.calRatioType = ScoreCalculateRatioType::ExplosionEliminateType;
    else
        args.calRatioType = ScoreCalculateRatioType::OtherType;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetEliminateScore, std::move(args));
}

// --- lifecycle and state

void CoreEntity::InitCoreEntity(int id, Square* square)
{
    // Needs an entity already owned by a shared_ptr, because shared_from_this is used below; it
    // cannot be called from a constructor.
    ID_ = id;
    SetSquare(square);
    BoardContext& context = BoardContext::Instance();
    // Removing the old token first keeps an entity that is initialised again from being stepped
    // twice in one physics step.
    context.onFixedUpdateEvent.Remove(stepToken_);
    stepToken_ = context.onFixedUpdateEvent.Add(static_cast<IStepHandler&>(*this));
    context.AddFieldListener(shared_from_this());
    // The state is reset before the idle clip is chosen, since the mask level decides its name,
    // and the children are looked up before it because playing needs the animation found there.
    ResetState();
    GetChild();
    SetIcon();
    PlayIdleAnim();
}

void CoreEntity::Relase(const Square& owner)
{
    // Squares are compared by ID: a call on behalf of a square other than the entity's own does
    // nothing, nor does one for an entity without a square.
    if (const Square* own = square(); own && own->ID() == owner.ID())
        Relase();
}

void CoreEntity::ResetState()
{
    // Destroying survives a reset, as it does every change in this class.
    if (CurState_ != EntityState::Destroying)
        CurState_ = EntityState::Idle;
    IsFinished_ = true;
    _curMaskLevel = MatchCore::MaskLevel::None;
}

// Destroying is final: asking for it again answers true, anything else false. Switching can start
// only from Idle, so a falling entity refuses it, and a switching one refuses Falling. The
// remaining changes are accepted, and a refusal leaves the state as it was.
bool CoreEntity::ChangeState(EntityState target)
{
    if (CurState_ == EntityState::Destroying)
        return target == EntityState::Destroying;
    if (target == EntityState::Switching && CurState_ != EntityState::Idle)
        return false;
    if (target == EntityState::Falling && CurState_ == EntityState::Switching)
        return false;
    CurState_ = target;
    return true;
}

void CoreEntity::SetSquare(Square* square)
{
    // The Moveable keeps its own current square, so both must change together.
    square_ = square;
    if (moveable_)
        moveable_->ChangeCurrentSquare(square);
}

void CoreEntity::InitMoveable()
{
    RelaseMoveable();
    moveable_ = std::make_shared<Moveable>(*this, square());
    // Both handlers capture the bare `this`, so they must not outlive the entity; RelaseMoveable
    // empties them for that reason.
    moveable_->onReachFinalSquareHandle
        = [this](Engine::Vector2 direction) { OnReachFinalSquareHandle(direction); };
    moveable_->onHorizontalVelocityChanged
        = [this](Vector2Int direction) { OnHorizontalVelocityChanged(direction); };
}

void CoreEntity::RelaseMoveable()
{
    if (!moveable_)
        return;
    // Emptied before the path is broken, so that breaking it cannot report a landing here. OnStep
    // may still hold the Moveable for the rest of its call.
    moveable_->onReachFinalSquareHandle = {};
    moveable_->onHorizontalVelocityChanged = {};
    moveable_->BreakPath();
    moveable_.reset();
}

bool CoreEntity::StartFall(Square* target, bool isInit)
{
    // False when there is no Moveable or it does not take the square; the state is then unchanged.
    if (!moveable_ || !moveable_->AddTargetSquareToPath(target, isInit))
        return false;
    // A switching or destroying entity still gets the square added to its path and the answer
    // true, but keeps its state.
    if (CurState_ != EntityState::Switching && CurState_ != EntityState::Destroying)
        CurState_ = EntityState::Falling;
    return true;
}

// Closes a slant with the clip that matches its start: after "slant_right_start" comes
// "slant_right_end", otherwise the idle clip. The direction is then zeroed so that the next slant
// the same way plays its start again. An entity being destroyed keeps both its state and its clip.
void CoreEntity::StopFall()
{
    if (CurState_ == EntityState::Destroying)
        return;
    CurState_ = EntityState::Idle;
    if (currentHorAnimDirection_ == Vector2Int { 1, 0 })
        PlayAnim("slant_right_end");
    else if (currentHorAnimDirection_ == Vector2Int { -1, 0 })
        PlayAnim("slant_left_end");
    else
        PlayIdleAnim();
    currentHorAnimDirection_ = {};
}

// The first clip of that name wins. The pointer leads into the player's own clips, so use it at
// once and do not store it.
const Engine::AnimationClip* CoreEntity::GetAnimClip(std::string_view name) const
{
    const Engine::Animation* player = animation.Get();
    if (!player)
        return nullptr;
    for (const Engine::AnimationClip& clip : player->clips())
        if (clip.name == name)
            return &clip;
    return nullptr;
}

float CoreEntity::GetAnimClipLength(std::string_view name) const
{
    const Engine::AnimationClip* clip = GetAnimClip(name);
    return clip ? clip->length : 0.f;
}

void CoreEntity::SetOrginalRendererSortOrders()
{
    _orginalRendererSortOrders.clear();
    // A renderer that is gone is stored as 0 rather than skipped, so both lists keep matching
    // indices for ResetRenderer.
    for (const auto& ref : _renderers)
        _orginalRendererSortOrders.push_back(ref ? ref->sortingOrder() : 0);
}

// Adds to the current order, so calls pile up: 30 raised by 100 twice is 230, and ResetRenderer
// brings it back to a remembered 30.
void CoreEntity::AddRendererSortOrder(int n)
{
    for (const auto& ref : _renderers)
        if (Engine::Renderer* renderer = ref.Get())
            renderer->SetSortingOrder(renderer->sortingOrder() + n);
}

void CoreEntity::ResetRenderer()
{
    // The second bound covers orders not yet remembered; the list is then empty and nothing
    // changes.
    for (std::size_t i = 0; i < _renderers.size() && i < _orginalRendererSortOrders.size(); ++i)
        if (Engine::Renderer* renderer = _renderers[i].Get())
            renderer->SetSortingOrder(_orginalRendererSortOrders[i]);
}

void CoreEntity::CancelReturnIdle()
{
    if (temp)
        CoroutineManager::StopCoroutineHandleSafe(temp);
    temp = {};
}

// Mask levels without a clip of their own, None among them, use plain "idle".
const char* CoreEntity::IdleClipName() const
{
    switch (_curMaskLevel) {
    case MatchCore::MaskLevel::NoAnim:
        return "idle_noanim";
    case MatchCore::MaskLevel::NoAnimEffect:
        return "idle_noanimeffect";
    default:
        return "idle";
    }
}

} // namespace MatchCore
