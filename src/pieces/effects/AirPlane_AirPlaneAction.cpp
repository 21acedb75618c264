/*
 * Carries out the pairing of two airplanes: a blast around the landing square and the launch of
 * three child planes. ExecuteAction locks the squares, eliminates both airplanes, launches the
 * planes and then pushes, strikes and unlocks in delayed steps. Its `finish` callback has to run
 * exactly twice, once from the last delayed step and once from the planes. The planes of one
 * launch share a ChildPlanes record, where the animation's start events, the planes' own ends and
 * two time limits come together.
 */
#include "pieces/effects/AirPlane_AirPlaneAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "board/pool/BaseEffect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/templates/ComponentFactory.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"
#include "pieces/effects/AirPlaneChildProp.hpp"
#include "pieces/effects/AirPlaneRange.hpp"
#include "pieces/effects/BombAction.hpp"
#include "pieces/effects/EffectLooks.hpp"

#include <array>
#include <vector>

namespace MatchCore {
namespace {

constexpr int kEffectOrder = 600;
// Used both as the names of the child objects and as the event's string parameter; the index also
// selects the entry in `planes` and `waiting`.
constexpr std::array<const char*, 3> kPlanes { "first", "second", "third" };

const AirPlaneAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().airPlaneAnimationData;
}

const DoubleAirplaneAnimationData& PairTimings()
{
    return BoardContext::Instance().GameAnimationData().doubleAirplaneAnimationData;
}

// What the three planes of one launch share.
struct ChildPlanes {
    Engine::ComponentRef<BaseEffect> effect;
    // The effect's use count at launch. The reference alone could still resolve after the object
    // has been taken for another use, so Effect() compares the count and returns null once it
    // differs.
    int effectUse = 0;
    std::array<Engine::ComponentRef<AirPlaneChildProp>, 3> planes;
    std::array<bool, 3> waiting { true, true, true }; // for their start
    int left = 3;
    std::function<void()> onEndEvent;

    BaseEffect* Effect() const
    {
        BaseEffect* shown = effect.Get();
        return shown && shown->UseCount() == effectUse ? shown : nullptr;
    }
    // Both the animation event and the time limit may ask for the same plane. Clearing the flag
    // before the call lets only the first request through.
    void Start(std::size_t plane)
    {
        if (!waiting[plane])
            return;
        waiting[plane] = false;
        if (AirPlaneChildProp* child = planes[plane].Get())
            child->StartRotateByAnmiationEvent();
    }
    // Called once for each plane, present or not: `left` goes 3, 2, 1, 0 and the last call closes
    // the launch. Calls after that are ignored, which covers planes that end after the time limit
    // has already closed it.
    void End()
    {
        if (left <= 0)
            return;
        if (--left > 0)
            return;
        waiting.fill(false);
        if (BaseEffect* shown = Effect()) {
            // The handler is detached before the effect is hidden, so a later use of the same
            // object does not call into this launch.
            if (auto* events = shown->gameObject().GetComponent<AirplaneChild3AnimationEvent>())
                events->startPlane = nullptr;
            EffectManager::Instance().HideEffect(shown, 0.f);
        }
        // Comes last, with the effect already hidden, and is moved out so that its captures are
        // released when this call returns.
        if (std::function<void()> end = std::move(onEndEvent))
            end();
    }
};

} // namespace

void AirPlane_AirPlaneAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    // The callback owns the action. The delayed steps capture it beside `this`, which keeps the
    // action alive until they have run.
    const std::shared_ptr<BasePropAction> owner = shared_from_this();
    const std::function<void()> finish = [owner] { owner->ActionFinish(); };
    Square* centre = self ? self->square() : nullptr;
    // ActionStart has already run, so both expected ends, the blast's and the planes', must be
    // reported here or the board would stay held.
    if (!centre) {
        finish();
        finish();
        return;
    }
    Square* partner = other ? other->square() : nullptr;
    const std::shared_ptr<EliminateInfo> request = NewPairStrikeRequest(centre, partner);
    const std::vector<Square*> targets = AirPlaneRange::GetDestoryRange3(*centre);
    const std::vector<Square*> push = AirPlaneRange::GetPushRange3(*centre);

    // The squares are locked before anything is removed from them, and stay so until the last
    // delayed step.
    BombAction::LockSquare(targets, true);
    BombAction::LockSquare({ partner }, true);
    if (partner)
        other->DestorySelfFromSquare();
    // Read while the airplane is still in place; the explosion effect needs it after the
    // elimination.
    const Engine::Vector3 position = EntityPosition(*self);
    BombAction::EliminateBombSquare(*this, self, request);
    // The centre was not among the locked squares above. It is blocked here, and released together
    // with the partner's square at the end.
    centre->SetBlocker(true);
    LayPairGrass(*request, centre, partner);
    DelayToDo(
        PairTimings().triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("DoublePlaneBooster"); });
    CastOneTimesEliminateCombo(*request);
    GenerateAirplaneExplodeEffect("xiaochu_dahuojian", position);
    // The planes pick up one of the two `finish` calls; the delayed steps below hold the other.
    GeneraterAirplaneChild3Prop(centre, request, finish);

    // Both inner delays start when this step runs. With 0.1 s here, 0.2 s for the outer push and
    // 0.5 s for the unlocking, they fall at 0.3 s and 0.6 s.
    DelayToDo(Timings().pushDestoryedElementDelay, [this, request, centre, partner, targets, push, finish] {
        // The entity is looked up now, not at launch, so whatever the square holds at this moment
        // is pushed.
        for (Square* target : targets)
            PushCircle(*centre, target->MiddleEntity(), Timings().power1);
        DelayToDo(Timings().pushNotDestoryedElementDelay, [centre, push] {
            for (Square* square : push)
                PushCircle(*centre, square->MiddleEntity(), Timings().power2);
        });
        // The order counts: strike while the squares are still locked, then unlock them, then
        // report the end.
        DelayToDo(PairTimings().unlockSquareDelay, [request, centre, partner, targets, finish] {
            for (Square* target : targets)
                BombAction::EliminateByBomb(request, centre, target, true);
            BombAction::LockSquare(targets, false);
            BombAction::LockSquare({ partner, centre }, false);
            finish();
        });
    });
}

void AirPlane_AirPlaneAction::GeneraterAirplaneChild3Prop(
    Square* source, const std::shared_ptr<EliminateInfo>& request, std::function<void()> onEndEvent)
{
    // Each plane's end callback owns the record. The event handler and the timers hold it weakly,
    // so they do not keep a finished launch alive.
    auto launch = std::make_shared<ChildPlanes>();
    launch->onEndEvent = std::move(onEndEvent);
    BaseEffect* effect = ShowEffectAt(
        "AirplaneChild3", MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, source->GetPosition());
    // Without an effect all three planes take the error branch below, and `onEndEvent` runs before
    // this function returns.
    if (effect) {
        launch->effect = effect;
        launch->effectUse = effect->UseCount();
        if (auto* events = effect->gameObject().GetComponent<AirplaneChild3AnimationEvent>())
            events->startPlane = [weak = std::weak_ptr<ChildPlanes>(launch)](const std::string& name) {
                const std::shared_ptr<ChildPlanes> planes = weak.lock();
                for (std::size_t plane = 0; planes && plane < kPlanes.size(); ++plane)
                    if (name == kPlanes[plane])
                        planes->Start(plane);
            };
    }
    for (std::size_t plane = 0; plane < kPlanes.size(); ++plane) {
        Engine::Transform* child
            = effect ? TransformExt::FindTransform(effect->transform(), kPlanes[plane]) : nullptr;
        AirPlaneChildProp* prop = child ? child->gameObject().GetComponent<AirPlaneChildProp>() : nullptr;
        if (!prop) {
            LogManager::LogError(std::string("AirplaneChild3: no child plane ") + kPlanes[plane]);
            // Cleared so that the start limit does not report this plane again; End() then counts
            // it as finished, as the launch still expects three ends.
            launch->waiting[plane] = false;
            launch->End();
            continue;
        }
        launch->planes[plane] = prop;
        prop->SetSceneObject(
            effect, source, std::make_shared<EliminateInfo>(DestroyType::Explosion, request->IsSpread, true),
            [launch] { launch->End(); }, false, PropType::None, false);
    }
    // Neither of these holds the board: they only end what would otherwise hold it for ever.
    CoroutineManager::DelayToDo(kStartEventBound, [weak = std::weak_ptr<ChildPlanes>(launch)] {
        const std::shared_ptr<ChildPlanes> planes = weak.lock();
        // End() clears all the flags when the launch closes, so a finished launch gives no warning
        // here.
        for (std::size_t plane = 0; planes && plane < kPlanes.size(); ++plane)
            if (planes->waiting[plane]) {
                LogManager::LogWarning(std::string("AirplaneChild3: no start event for the plane ")
                    + kPlanes[plane] + ", started without it");
                planes->Start(plane);
            }
    });
    CoroutineManager::DelayToDo(kEndBound, [weak = std::weak_ptr<ChildPlanes>(launch)] {
        const std::shared_ptr<ChildPlanes> planes = weak.lock();
        if (!planes || planes->left <= 0)
            return;
        LogManager::LogWarning("AirplaneChild3: planes still flying after "
            + std::to_string(static_cast<int>(kEndBound)) + " s; the effect ends without them");
        // Makes the next End() the last one however many planes are missing: 1 drops to 0 and the
        // closing steps run at once.
        planes->left = 1;
        planes->End();
    });
}

// Events of another name, or arriving with no handler set, are dropped. An unknown plane name is
// passed on but matches none in the launch's handler.
void AirplaneChild3AnimationEvent::OnAnimationEvent(const Engine::AnimationEvent& event)
{
    // A copy: the last plane's end clears startPlane while it runs.
    if (const std::function<void(const std::string&)> start = startPlane;
        start && event.functionName == "StartRotateByAnmiationEvent")
        start(event.stringParameter);
}

void AirplaneChild3AnimationEvent::RegisterTemplateType(Engine::ComponentFactory& factory)
{
    if (!factory.Has("AirplaneChild3AnimationEvent"))
        factory.Register<AirplaneChild3AnimationEvent>("AirplaneChild3AnimationEvent");
}

} // namespace MatchCore
