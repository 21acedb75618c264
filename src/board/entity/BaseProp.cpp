/*
 * Carries a power-up from its kind record through placement, strikes and release. LoadData fills
 * the record, and Init puts the piece on a square, asks the shared factory for its action and adds
 * it to the board's count. A strike passes the destroy checks, turns the state to Destroying and
 * ends in Fire, which hands over to the action or, without one, takes the piece off its square.
 * Relase clears the effects, returns the pooled object and undoes the count.
 */
#include "board/entity/BaseProp.hpp"

#include "board/data/DataLoader.hpp"
#include "board/data/GameTime.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/EntityPlacement.hpp"
#include "board/entity/IPropAction.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/score/EliminateScoreArgs.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/events/Native/GameEvent.hpp"

namespace MatchCore {
namespace {

// The effects library's factory for the current Runtime.
struct PropEffectFactoryHolder {
    BaseProp::PropEffectFactory factory;
};

PropEffectFactoryHolder& EffectFactory()
{
    return Engine::Service<PropEffectFactoryHolder>();
}

// The hint frame's turn toward a side; any other direction keeps it unturned.
float TipAngle(Engine::Vector2 direction)
{
    // The comparisons are exact, so only unit steps along an axis are turned: (0, -1) gives 270,
    // while (0, -2) falls through to 0, as (1, 0) does.
    if (direction == Engine::Vector2 { 0.f, 1.f })
        return 90.f;
    if (direction == Engine::Vector2 { -1.f, 0.f })
        return 180.f;
    if (direction == Engine::Vector2 { 0.f, -1.f })
        return 270.f;
    return 0.f;
}

} // namespace

void BaseProp::SetPropEffectFactory(PropEffectFactory factory)
{
    // Init asks the factory once per power-up, so a new factory affects only pieces initialised
    // after this call.
    EffectFactory().factory = std::move(factory);
}

std::string_view BaseProp::GetColorStrByPropType(MatchCore::PropType propType)
{
    switch (propType) {
    case MatchCore::PropType::Bomb:
        return "zhadan";
    case MatchCore::PropType::HorStrip:
        return "zuantou_heng";
    case MatchCore::PropType::VerStrip:
        return "zuantou_shu";
    case MatchCore::PropType::AirPlane:
        return "huojian";
    default:
        return "";
    }
}

// --- creation

bool BaseProp::LoadData(const Data::EntityAdditionalAttribute&)
{
    std::optional<Data::PropInfoData> record = Data::DataLoader::LoadProp(EnumName(PropType()));
    // On failure the record, icon, prefab and goal type all keep their earlier values.
    if (!record)
        return false;
    PropData_ = std::move(*record);
    SetIconName(PropData_.IconName);
    SetPrefabPath(PropData_.PrefabName);
    SetLevelTargetType(Target::LevelTargetTool::GetLevelTargetType(PropType()));
    return true;
}

void BaseProp::Init(int id, Square* square)
{
    PlaceOnSquare(*this, id, square, EnumName(PropType()));
    // A pooled object may come back hidden from a swap that hid it.
    if (Engine::GameObject* object = sceneObject())
        object->SetActive(true);
    // With no factory set, the action is left as it was; if it is null, Fire simply removes the
    // piece.
    if (const PropEffectFactory& factory = EffectFactory().factory)
        _propAction = factory(PropType());
    InitMoveable();
    SetRendererOrder(MatchGlobalData::SortingOrder_2);
    SetOrginalRendererSortOrders();
    if (square && square->Field()) {
        // The board is remembered here so that Relase subtracts from the same one that was added
        // to, wherever the piece stands by then.
        countedField_ = square->Field();
        countedField_->AddEntityCount(MatchCore::EntityType::Prop, static_cast<int>(PropType()));
    }
    WaitRainbowEliminate_ = false;
}

// --- lifecycle

void BaseProp::Relase()
{
    // A second call must stop here, or the goal step would run twice.
    if (released_)
        return;
    released_ = true;
    effectObjs.ClearEffectObjects();
    CoreEntity::Relase();
    DoTarget(true);
    // The object may serve another entity as soon as it is back in its pool.
    if (MatchCore::CoreObject* object = CoreObject()) {
        object->Relase();
        SetCoreObject(nullptr);
    }
    if (countedField_) {
        countedField_->SubEntityCount(MatchCore::EntityType::Prop, static_cast<int>(PropType()));
        countedField_ = nullptr;
    }
}

void BaseProp::OnFixedUpdate()
{
    CoreEntity::OnFixedUpdate();
    // The last step may carry the timer slightly below zero, which is why CanDestroy tests for
    // zero or less.
    if (_invincibleTime > 0.f)
        _invincibleTime -= GameTime::fixedDeltaTime();
}

void BaseProp::OnSquareEntityChanged(MatchCore::MaskLevel maskLevel, bool playAnim)
{
    SetMaskLevel(maskLevel);
    if (playAnim)
        PlayIdleAnim();
}

void BaseProp::DestorySelfFromSquare()
{
    // The square may hold the last other reference, so this one keeps the piece alive for the ID()
    // call below. The square is likewise read before the base removal, which may detach the piece
    // from it.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    Square* at = square();
    CoreEntity::DestorySelfFromSquare();
    if (at)
        at->DestroyAirPlanePropEntity(ID());
}

bool BaseProp::CanDestroy()
{
    return _invincibleTime <= 0.f && CoreEntity::CanDestroy();
}

// --- strikes

bool BaseProp::TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    // While WaitRainbowEliminate_ is set, only a request marked FromRainbow gets through; a null
    // request is refused. Init clears the flag.
    if (!CanDestroy() || (WaitRainbowEliminate_ && !(info && info->FromRainbow)))
        return false;
    result.DestroyProp();
    Eliminate(info, result);
    PostEliminate();
    SendEliminateScoreMessage(info);
    return true;
}

void BaseProp::Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult&)
{
    // The state changes before firing, so the action already finds the piece Destroying.
    ChangeState(EntityState::Destroying);
    Fire(info, info ? info->SwitchEntity : nullptr);
}

void BaseProp::PostEliminate() { }

bool BaseProp::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult&)
{
    // Unlike TryEliminate, this ignores WaitRainbowEliminate_, passes no swap partner, leaves the
    // result unmarked and sends no score.
    if (!CanDestroy())
        return false;
    ChangeState(EntityState::Destroying);
    Fire(info, nullptr);
    return true;
}

void BaseProp::Fire(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& partner)
{
    // Holds the piece until the call returns, even if the action takes it off its square
    // meanwhile.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    if (!_propAction) {
        // Without an effect nothing would ever take the power-up off the board.
        DestorySelfFromSquare();
        return;
    }
    // A partner comes only through Eliminate, from the request's SwitchEntity, and selects the
    // overload that takes a second entity.
    if (partner)
        _propAction->ExecuteAction(info, self, partner);
    else
        _propAction->ExecuteAction(info, self);
}

void BaseProp::SendEliminateScoreMessage(const std::shared_ptr<EliminateInfo>&)
{
    EliminateScoreArgs args;
    // The message holds a shared reference, so listeners can still read the piece although it has
    // already fired and may have left its square.
    args.CEntity = shared_from_this();
    args.calRatioType = ScoreCalculateRatioType::ExplosionEliminateType;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetEliminateScore, std::move(args));
}

// --- looks

void BaseProp::PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback)
{
    CoreEntity::PlayTipAnim(direction, std::move(callback));
    // A zero direction means the hint concerns this square alone and uses the single frame,
    // unturned. Otherwise the other frame is turned toward the side, so (-1, 0) gives 180. Either
    // is sorted one below the order computed from Order().
    const bool onSelf = direction == Engine::Vector2 { 0.f, 0.f };
    BaseEffect* frame
        = EffectManager::Instance().ShowEffect(onSelf ? "daoju_tixing_kuang_dange" : "daoju_tixing_kuang",
            MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::GetSortingOrderByOrder(Order()) - 1);
    if (!frame)
        return;
    frame->transform().SetPosition(Position());
    frame->transform().SetRotation(onSelf ? 0.f : TipAngle(direction));
    frame->transform().SetLocalScale({ 1.f, 1.f, 1.f });
}

bool BaseProp::CheckMotionless()
{
    return CurState() == EntityState::Idle;
}

void BaseProp::RaycastByRainbow()
{
    // A kind without a colour word passes an empty string on to the shake light.
    GenerateElementShakeLight(GetColorStrByPropType(PropType()), Position());
}

BaseEffect* BaseProp::GenerateEffectObject(std::string_view effectName, std::string_view layerName, int order)
{
    return effectObjs.GenerateEffectObject(effectName, layerName, order);
}

void BaseProp::GenerateElementShakeLight(std::string_view colorStr, Engine::Vector3 position)
{
    effectObjs.GenerateElementShakeLight(colorStr, position, transform());
}

Engine::Vector3 BaseProp::Position() const
{
    // The object's own position comes first, since it can differ from the square's while the piece
    // moves; with neither object nor square the result is a default vector.
    if (const Engine::Transform* own = transform())
        return own->position();
    return square() ? square()->GetPosition() : Engine::Vector3 {};
}

} // namespace MatchCore
