#pragma once

#include "board/data/Direction.hpp"
#include "board/data/EntityAdditionalAttribute.hpp"
#include "board/data/EntityType.hpp"
#include "board/data/LevelTargetType.hpp"
#include "board/data/Vector2Int.hpp"
#include "board/entity/EntityState.hpp"
#include "board/entity/IEliminateable.hpp"
#include "board/entity/IFieldListener.hpp"
#include "board/entity/MaskLevel.hpp"
#include "board/entity/StepEvent.hpp"
#include "board/field/CheckedRef.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animation;
class GameObject;
class Renderer;
class Transform;
struct AnimationClip;
} // namespace Engine

namespace MatchCore {

class CoreObject;
class Moveable;
class Square;

// The base of every board entity: coloured pieces, power-ups, blockers and edge walls. An entity
// is a logical object owned by shared pointer (its square's layer, the field-listener list while
// it is initialised, and whoever else holds it); its look is a pooled scene object reached through
// CoreObject. Entities are made by the factory (ObjectTool) and must be owned by a shared pointer
// before InitCoreEntity. Main thread only; entities never throw for game conditions.
class CoreEntity : public IEliminateable,
                   public IFieldListener,
                   private IStepHandler,
                   public std::enable_shared_from_this<CoreEntity> {
public:
    CoreEntity() = default;
    ~CoreEntity() override;
    CoreEntity(const CoreEntity&) = delete;
    CoreEntity& operator=(const CoreEntity&) = delete;

    // --- identity, place and state
    // Unique within a level; given by the factory at initialisation.
    int ID() const { return ID_; }
    // The scene component of the entity's object; null before the factory set it or once the
    // object went away.
    MatchCore::CoreObject* CoreObject() const { return coreObject_.Get(); }
    void SetCoreObject(MatchCore::CoreObject* coreObject);
    // The entity's scene object and its transform; null without a CoreObject.
    Engine::GameObject* sceneObject() const;
    Engine::Transform* transform() const;
    // The child "Tween", moved by code tweens, and the child "TweenAnimator", which carries the
    // legacy animation; null until GetChild found them.
    Engine::Transform* CodeTweenerTrans() const;
    Engine::Transform* AnimatorTweenerTrans() const;
    // The square holding the entity; null once its board was cleared (an entity kept past the
    // clear reads no freed square).
    Square* square() const { return square_.Get(); }
    // Also the current square of the entity's Moveable.
    void SetSquare(Square* square);
    // The layer of the entity in its square (0-4); 2 after construction.
    int Order() const { return Order_; }
    void SetOrder(int order) { Order_ = order; }
    const std::string& IconName() const { return IconName_; }
    const std::string& PrefabPath() const { return PrefabPath_; }
    EntityState CurState() const { return CurState_; }
    // The goal this entity counts toward.
    MatchCore::LevelTargetType LevelTargetType() const { return LevelTargetType_; }
    // False while the entity's elimination is running.
    bool IsFinished() const { return IsFinished_; }
    MatchCore::MaskLevel CurMaskLevel() const { return _curMaskLevel; }
    // The running sideways-slide clip's direction; (0, 0) when none.
    Vector2Int currentHorAnimDirection() const { return currentHorAnimDirection_; }

    // --- virtual operations
    virtual MatchCore::EntityType EntityType() const = 0;
    // Leaves the per-step event and the field-listener list, drops the fall motion (its path
    // squares forget it), kills the tweens on
    // CodeTweenerTrans (without completing them) and stops the tip clip; a pending return to idle
    // is cancelled. The kinds end their release by handing the object back to its
    // pool (CoreObject::Relase).
    virtual void Relase();
    // Resolves the "Tween" child (reset to local position zero, no rotation, scale one) and the
    // "TweenAnimator" child, then GetAnimtor.
    virtual void GetChild();
    // Finds the legacy animation on the "TweenAnimator" child.
    virtual void GetAnimtor();
    // Called once per physics step while the entity is initialised, before its fall motion moves;
    // nothing in the base.
    virtual void OnFixedUpdate();
    // Reads the kind's record and the entity's extra settings from the level file before the
    // factory takes its template. False (logged) when the record cannot be read: the factory
    // then makes no entity.
    virtual bool LoadData(const Data::EntityAdditionalAttribute& attribute) = 0;
    virtual void SetIcon() = 0;
    // Initialises the object's UVAnimator (if any), then gives the renderers under the entity's
    // object (inactive ones included, in hierarchy order)
    // the orders startOrder, startOrder + 1, ...; a renderer on the scene layer "Effect" gets
    // SortingOrder_Effect instead and is left out of the entity's renderer list.
    virtual void SetRendererOrder(int startOrder);
    virtual void OnEntityTypeChanged();
    // A blocker above changed how much animation it allows.
    virtual void OnSquareEntityChanged(MatchCore::MaskLevel maskLevel, bool playAnim);
    // The near strike: nothing in the base (false).
    bool TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) override;
    virtual void Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result) = 0;
    virtual void PostEliminate() = 0;
    // The end of the entity's elimination.
    virtual void FinalEliminate();
    // Removal regardless of the usual conditions, for Absolute strikes.
    virtual bool TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
        = 0;
    // Empties the entity's layer when it still holds this entity, then Relase.
    virtual void DestorySelfFromSquare();
    // Plays clip `name` at once, stopping the others. With `callback`, calls it after the clip's
    // length (game seconds); cancels a pending return to idle; a clip that does not loop returns
    // to idle after its length when `returnIdle`. Nothing happens without a legacy animation or on
    // an inactive object; a missing clip is logged. `speed` is not used.
    virtual void PlayAnim(std::string_view name, std::function<void()> callback = {}, float speed = 1.f,
        bool returnIdle = true);
    // Plays the idle clip of the mask level at once, with no callback and no return.
    virtual void ReturnIdleAnim();
    // Counts the entity's goal down through the level, only while the game state is Playing.
    virtual void DoTarget(bool useAnim);
    virtual bool CanFall(); // Idle or Falling
    virtual bool CanSwitch(); // Idle
    virtual bool CanDestroy(); // Idle or Unchaining
    virtual bool CanMatch(); // as CanDestroy
    // The entity's fall came to rest on its square (raised by its Moveable, `direction` the
    // square's fall direction): StopFall, the sound "ElementFall" and, with a UV animator, a bounce
    // against the direction with the spring-back power.
    virtual void OnReachFinalSquareHandle(Engine::Vector2 direction);
    // A new sideways-slide direction: (1, 0) plays "slant_right_start", (-1, 0) "slant_left_start".
    virtual void OnHorizontalVelocityChanged(Vector2Int direction);
    // The hint clip toward `direction`; `callback` runs when the clip ends. Nothing on a blocker.
    virtual void PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback);
    virtual void StopTipAnim();
    virtual void PlayGeneratedAnim();
    virtual void PlayShowAnim();
    virtual void PlayHideAnim(bool returnIdle);
    virtual void PlayIdleAnim();
    // "invalid_switch_" + the side in lower case, for Up, Down, Left and Right, unless a clip
    // other than "idle" is playing.
    virtual void PlaySwitchForbiddenAnim(Direction direction, bool isTouchedEntity);
    virtual void OnSingleClick();
    virtual void OnPushed();
    // Sends GetEliminateScore for this entity, weighed by the request's destroy type (none:
    // normal).
    virtual void SendEliminateScoreMessage(const std::shared_ptr<EliminateInfo>& info);

    // --- lifecycle and state
    // Gives the entity its id and square, joins the per-step event and the field listeners, sets
    // Idle (unless Destroying), mask level None and finished, then GetChild, SetIcon and
    // PlayIdleAnim. The entity must be owned by a shared pointer.
    void InitCoreEntity(int id, Square* square);
    // Relase, only when the entity's square is `owner` (same ID).
    void Relase(const Square& owner);
    // Idle unless Destroying, finished, mask level None.
    void ResetState();
    // Destroying is never left; Switching is entered only from Idle; Falling is refused while
    // Switching. Returns whether the state is now `target`.
    bool ChangeState(EntityState target);
    // Gives the entity a Moveable for its square (kinds that fall call it once their square is
    // set); its motion then runs in the entity's slot of the per-step event. A second call
    // replaces the first.
    void InitMoveable();
    // Breaks the path and drops the Moveable; Relase calls it.
    void RelaseMoveable();
    // The entity enters `square` from one square upstream (a spawn point, a teleport exit): until
    // its fall reaches the square's centre it is drawn only on the square's side of the square's
    // upstream edge, so it never shows over the board's frame or a hole. Relase ends it too.
    void MaskUntilEntered(const Square& square);
    // The fall motion; null for an entity that does not fall.
    Moveable* moveable() const { return moveable_.get(); }
    // Appends `target` to the fall path; on success the state becomes Falling (unless Switching
    // or Destroying) and the answer is true. False without a Moveable or when the path refuses.
    bool StartFall(Square* target, bool isInit);
    // Back to Idle after a fall (not while Destroying), with the slide-end clip or the idle clip.
    void StopFall();
    // The clip of that name on the legacy animation; null without one. Valid until the animation's
    // clips change.
    const Engine::AnimationClip* GetAnimClip(std::string_view name) const;
    // 0 when the clip is missing.
    float GetAnimClipLength(std::string_view name) const;
    void SetElimanateFinished(bool finished) { IsFinished_ = finished; }
    // Remembers the current orders of the entity's renderers (those SetRendererOrder listed);
    // AddRendererSortOrder moves them all by `n`; ResetRenderer puts back the remembered ones.
    void SetOrginalRendererSortOrders();
    void AddRendererSortOrder(int n);
    void ResetRenderer();

protected:
    void SetIconName(std::string name) { IconName_ = std::move(name); }
    void SetPrefabPath(std::string path) { PrefabPath_ = std::move(path); }
    void SetLevelTargetType(MatchCore::LevelTargetType kind) { LevelTargetType_ = kind; }
    void SetMaskLevel(MatchCore::MaskLevel level) { _curMaskLevel = level; }
    // For kinds whose template holds several animated variants: the one AnimatorTweenerTrans
    // and the legacy animation are taken from (GetAnimtor reads it).
    void SetAnimatorTweener(Engine::GameObject* object) { animatorTweener_ = object; }

private:
    // The per-step call while initialised: OnFixedUpdate, then the fall motion.
    void OnStep() override;
    void CancelReturnIdle();
    void SetRenderersClip(const std::optional<Engine::Rect>& clip);
    const char* IdleClipName() const;

    int ID_ = 0;
    Engine::ComponentRef<MatchCore::CoreObject> coreObject_;
    Engine::ObjectRef codeTweener_;
    Engine::ObjectRef animatorTweener_;
    CheckedRef<Square> square_;
    int Order_ = 2;
    std::string IconName_;
    std::string PrefabPath_;
    Vector2Int currentHorAnimDirection_;
    std::vector<Engine::ComponentRef<Engine::Renderer>> _renderers;
    std::vector<int> _orginalRendererSortOrders; // parallel to _renderers
    EntityState CurState_ = EntityState::Idle;
    MatchCore::LevelTargetType LevelTargetType_ = MatchCore::LevelTargetType::None;
    Engine::ComponentRef<Engine::Animation> animation; // on AnimatorTweenerTrans
    MatchCore::MaskLevel _curMaskLevel = MatchCore::MaskLevel::None;
    bool IsFinished_ = true;
    Engine::RoutineHandle temp; // the pending return to idle
    StepEvent::Token stepToken_ = 0;
    int enteringUntil_ = -1; // while masked: the Moveable's arrival count that ends the mask
    // Shared so that a step in progress keeps it alive when the entity is released meanwhile.
    std::shared_ptr<Moveable> moveable_;
};

} // namespace MatchCore
