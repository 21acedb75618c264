#include "board/entity/BaseFairy.hpp"

#include "board/data/BlockType.hpp"
#include "board/data/DataLoader.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/EffectManager.hpp"
#include "board/eliminate/CombineInfoArgs.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseBlock.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/EntityPlacement.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/BaseEffect.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/swap/EmptySwitchAction.hpp"
#include "board/swap/NormalSwitchAction.hpp"
#include "board/swap/SwitchManager.hpp"
#include "engine/bus/MessageBus.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <array>

namespace MatchCore {
namespace {

struct ColourEntry {
    std::string_view word; // builds effect and sprite names
    std::string_view label; // debug lines
};

// By FairyType value.
constexpr std::array<ColourEntry, 7> kColours { {
    { "", "<color=white>None</color>" },
    { "hong", "<color=red>Red</color>" },
    { "lan", "<color=blue>Blue</color>" },
    { "huang", "<color=yellow>Yellow</color>" },
    { "fen", "<color=purple>Purple</color>" },
    { "lv", "<color=green>Green</color>" },
    { "cheng", "<color=peru>Bread</color>" },
} };

const ColourEntry* ColourOf(FairyType kind)
{
    const int value = static_cast<int>(kind);
    return value >= 0 && value < static_cast<int>(kColours.size())
        ? &kColours[static_cast<std::size_t>(value)]
        : nullptr;
}

} // namespace

const BlendPropAnimationData& BaseFairy::_blendFairyAnimData()
{
    return BoardContext::Instance().GameAnimationData().blendPropAnimationData;
}

std::string BaseFairy::FairyTypeWithColor() const
{
    const ColourEntry* colour = ColourOf(FairyType());
    return colour ? std::string(colour->label) : std::string();
}

void BaseFairy::FairyLog(std::string_view text) const
{
    LogManager::Log(text);
}

std::string_view BaseFairy::GetColorStrByFairyType(MatchCore::FairyType fairyType)
{
    const ColourEntry* colour = ColourOf(fairyType);
    return colour ? colour->word : std::string_view();
}

// --- creation

bool BaseFairy::LoadData(const Data::EntityAdditionalAttribute&)
{
    std::optional<Data::FairyInfoData> record = Data::DataLoader::LoadFairy(EnumName(FairyType()));
    if (!record)
        return false;
    FairyData_ = std::move(*record);
    SetIconName(FairyData_.IconName);
    SetPrefabPath(FairyData_.PrefabName);
    SetLevelTargetType(Target::LevelTargetTool::GetLevelTargetType(FairyType()));
    return true;
}

void BaseFairy::Init(int id, Square* square)
{
    PlaceOnSquare(*this, id, square, EnumName(FairyType()));
    InitMoveable();
    SetRendererOrder(MatchGlobalData::SortingOrder_2);
    SetOrginalRendererSortOrders();
    if (square && square->Field()) {
        countedField_ = square->Field();
        countedField_->AddEntityCount(MatchCore::EntityType::Fairy, static_cast<int>(FairyType()));
    }
}

// --- lifecycle

void BaseFairy::Relase()
{
    if (released_)
        return;
    released_ = true;
    effectObjs.ClearEffectObjects();
    CoreEntity::Relase();
    // The object may serve another entity as soon as it is back in its pool.
    if (MatchCore::CoreObject* object = CoreObject()) {
        object->Relase();
        SetCoreObject(nullptr);
    }
    if (countedField_) {
        countedField_->SubEntityCount(MatchCore::EntityType::Fairy, static_cast<int>(FairyType()));
        countedField_ = nullptr;
    }
}

void BaseFairy::GetChild()
{
    CoreEntity::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* sprite = root ? TransformExt::FindTransform(*root, "Sprite") : nullptr;
    entitySpriteTrans = sprite ? &sprite->gameObject() : nullptr;
}

void BaseFairy::OnEntityTypeChanged()
{
    if (HasOpenGoal())
        DoTarget(true);
}

// --- strikes

bool BaseFairy::TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!CanDestroy())
        return false;
    result.DestroyFairy();
    Eliminate(info, result);
    PostEliminate();
    SendEliminateScoreMessage(info);
    return true;
}

void BaseFairy::Eliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult&)
{
    // Leaving the square may drop the square's reference, the last but this one.
    const auto self = std::static_pointer_cast<BaseFairy>(shared_from_this());
    ChangeState(EntityState::Destroying);
    SetElimanateFinished(false);
    const std::shared_ptr<CombineInfoArgs> args = info ? info->CombieInfo : nullptr;
    if (!args || args->IsNormalEliminate)
        EliminateByNormal(info);
    else
        CoroutineManager::StartCoroutineHandleSafe(Conversion(self, args));
    if (Field* field = BoardContext::Instance().CurrentField();
        field && field->FieldDelegate().ListenerCount() > 0)
        field->FieldDelegate().FieldChangeEvent(*this, info);
}

void BaseFairy::PostEliminate() { }

bool BaseFairy::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    if (!CanDestroy())
        return false;
    ChangeState(EntityState::Destroying);
    SetElimanateFinished(false);
    PlayEndingClip(true);
    return true;
}

void BaseFairy::EliminateByNormal(const std::shared_ptr<EliminateInfo>& info)
{
    if (PlayEndingClip(!info || info->PlayFairyEliminateEffect))
        return;
    const float speed = info && info->eliminateSpeed > 0.f ? info->eliminateSpeed : 1.f;
    const float wait = GetAnimClipLength("die") / speed;
    Square* at = square();
    if (at)
        at->SetBlocker(true);
    DestorySelfFromSquare();
    CoroutineManager::DelayToDo(wait, [self = shared_from_this(), at] {
        if (at)
            at->SetBlocker(false);
        self->FinalEliminate();
    });
}

bool BaseFairy::PlayEndingClip(bool playEffect)
{
    const auto self = std::static_pointer_cast<BaseFairy>(shared_from_this());
    if (HasOpenGoal()) {
        PlayThen("collect", [self] {
            self->DoTarget(true);
            self->LeaveSquareFinished();
        });
        return true;
    }
    if (!playEffect)
        return false;
    PlayThen("die", [self] { self->LeaveSquareFinished(); });
    ShowDestroyEffect();
    return true;
}

Engine::Routine BaseFairy::Conversion(std::shared_ptr<BaseFairy> self, std::shared_ptr<CombineInfoArgs> args)
{
    if (args->NextPropType == PropType::None) {
        self->GenerateBlendEffect();
        self->PlayThen("die", [self] { self->LeaveSquareFinished(); });
        co_return;
    }
    {
        auto blend = Engine::WaitForSeconds(_blendFairyAnimData().blendDelay);
        co_await blend;
    }
    Square* at = self->square();
    const std::shared_ptr<BaseProp> prop = at ? at->ChangeFairyType(args->NextPropType, false) : nullptr;
    if (!prop) {
        // No power-up could be made (logged by the factory): the piece goes as in a plain match.
        self->LeaveSquareFinished();
        co_return;
    }
    if (BaseEffect* glow = EffectManager::Instance().ShowEffect(
            "hecheng", MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect)) {
        if (Engine::Transform* parent = prop->transform()) {
            glow->transform().SetParent(parent, true);
            glow->transform().SetLocalPosition({});
        }
    }
    prop->ChangeState(EntityState::Generating);
    prop->PlayGeneratedAnim();
    prop->SetInvincibleTime(_blendFairyAnimData().invincibleTime);
    self->FinalEliminate();
    {
        auto generate = Engine::WaitForSeconds(_blendFairyAnimData().generatePropTime);
        co_await generate;
    }
    if (prop->CurState() == EntityState::Generating)
        prop->ChangeState(EntityState::Idle);
    if (BoardContext::Instance().CurGameState() == GameState::PreWin)
        Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetCombineScoreAfterRewardState, prop);
}

void BaseFairy::PlayThen(std::string_view clip, std::function<void()> then)
{
    const Engine::GameObject* object = sceneObject();
    if (object && object->activeInHierarchy() && GetAnimClip(clip))
        PlayAnim(clip, std::move(then));
    else
        then();
}

void BaseFairy::LeaveSquareFinished()
{
    DestorySelfFromSquare();
    FinalEliminate();
}

bool BaseFairy::HasOpenGoal() const
{
    return BoardContext::Instance().IsUncompletedOfTargetType(LevelTargetType());
}

Engine::Vector3 BaseFairy::Position() const
{
    if (const Engine::Transform* own = transform())
        return own->position();
    return square() ? square()->GetPosition() : Engine::Vector3 {};
}

// --- looks

// --- motion

void BaseFairy::OnReachFinalSquareHandle(Engine::Vector2 direction)
{
    CoreEntity::OnReachFinalSquareHandle(direction);
    CombineManager::Instance().AddCombineCheckList(std::static_pointer_cast<BaseFairy>(shared_from_this()));
}

void BaseFairy::PlayTipAnim(Engine::Vector2 direction, std::function<void()> callback)
{
    CoreEntity::PlayTipAnim(direction, std::move(callback));
    AddRendererSortOrder(MatchGlobalData::SortingOrder_MoveItem);
    const std::string_view word = GetColorStrByFairyType(FairyType());
    if (word.empty())
        return;
    if (BaseEffect* previous = _tipEffectObj.Get())
        EffectManager::Instance().HideEffect(previous, 0.f);
    BaseEffect* tip = EffectManager::Instance().ShowEffect("qizi_tixing_" + std::string(word),
        MatchGlobalData::LAYERMASK_ITEM, 202 + MatchGlobalData::GetSortingOrderByOrder(Order()));
    _tipEffectObj = tip;
    if (!tip)
        return;
    if (Engine::Transform* animator = AnimatorTweenerTrans()) {
        tip->transform().SetParent(animator, true);
        tip->transform().SetLocalPosition({});
        tip->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    }
}

void BaseFairy::StopTipAnim()
{
    CoreEntity::StopTipAnim();
    if (BoardContext::Instance().CurGameState() == GameState::Playing)
        PlayIdleAnim();
    if (BaseEffect* tip = _tipEffectObj.Get())
        EffectManager::Instance().HideEffect(tip, 0.f);
    _tipEffectObj = {};
    ResetRenderer();
}

bool BaseFairy::CheckMotionless()
{
    return CurState() == EntityState::Idle;
}

void BaseFairy::StartUnchain()
{
    ChangeState(EntityState::Unchaining);
    const float delay = BoardContext::Instance().GameAnimationData().combineAnimData.unchainDelay;
    CoroutineManager::DelayToDo(delay, [self = shared_from_this()] {
        if (self->CurState() == EntityState::Destroying)
            return;
        // Freed, the piece may complete a line of its colour.
        const auto fairy = std::static_pointer_cast<BaseFairy>(self);
        CombineManager::Instance().TryCombinAndGenPropForSingleFairy(fairy, false);
        if (self->CurState() != EntityState::Destroying)
            self->ChangeState(EntityState::Idle);
    });
}

void BaseFairy::RaycastByRainbow()
{
    PlayAnim("xiaochu_caihong_doudong");
    GenerateElementShakeLight(GetColorStrByFairyType(FairyType()), Position());
}

BaseEffect* BaseFairy::GenerateBlendEffect()
{
    BaseEffect* blend = EffectManager::Instance().ShowEffect(
        std::string(blendEffectName) + std::to_string(static_cast<int>(FairyType())),
        MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    if (blend) {
        blend->transform().SetPosition(Position());
        blend->transform().SetLocalScale({ 1.f, 1.f, 1.f });
    }
    return blend;
}

void BaseFairy::ShowDestroyEffect()
{
    BaseEffect* light = EffectManager::Instance().ShowEffect(
        std::string(dieEffectName) + std::to_string(static_cast<int>(FairyType())),
        MatchGlobalData::LAYERMASK_ITEM, MatchGlobalData::SortingOrder_Effect);
    if (!light)
        return;
    light->transform().SetPosition(Position());
    light->transform().SetLocalScale({ 0.7f, 0.7f, 1.f });
    Engine::DOScale(light->transform(), { 0.f, 0.f, 0.f }, 0.4f)->SetEase(Engine::Ease::InOutSine);
}

BaseEffect* BaseFairy::GenerateEffectObject(
    std::string_view effectName, std::string_view layerName, int order)
{
    return effectObjs.GenerateEffectObject(effectName, layerName, order);
}

void BaseFairy::GenerateElementShakeLight(std::string_view colorStr, Engine::Vector3 position)
{
    Engine::GameObject* sprite = entitySpriteTrans.Get();
    effectObjs.GenerateElementShakeLight(colorStr, position, sprite ? &sprite->transform() : nullptr);
}

// --- swaps

void BaseFairy::Switch(const std::shared_ptr<BaseFairy>& other)
{
    if (Square* to = other ? other->square() : nullptr)
        PlayPlayerSwitch(CreateSwitchAction(other), *to, other);
}

void BaseFairy::Switch(Square& other)
{
    PlayPlayerSwitch(std::make_shared<FairyToEmptySwitchAction>(), other, nullptr);
}

void BaseFairy::Switch(const std::shared_ptr<BaseProp>& other)
{
    Square* from = square();
    Square* to = other ? other->square() : nullptr;
    const std::shared_ptr<BaseSwitchAction> action = CreateSwitchAction(other);
    if (!from || !to || !action)
        return;
    auto self = std::static_pointer_cast<BaseFairy>(shared_from_this());
    action->Switch(*from, *to, [action, from, to, self, other] {
        BaseSwitchAction::SwitchEntityLogic(*from, *to);
        SwitchManager& switches = SwitchManager::Instance();
        switches.PlaySwitchToSE();
        if (other->PropType() != PropType::Rainbow)
            CombineManager::Instance().TryCombinAndGenPropForSingleFairy(self, false);
        switches.EndPropSwitch(switches.FireSwitchedProp(*from, self, {}), *from, *to);
    });
}

void BaseFairy::Switch(const std::shared_ptr<BaseBlock>& other)
{
    // Only the movable blockers swap with a piece; the swap is theirs, whichever side moved.
    if (other && (other->BlockType() == BlockType::Cookie || other->BlockType() == BlockType::Pizza)) {
        other->Switch(std::static_pointer_cast<BaseFairy>(shared_from_this()));
        return;
    }
    // A blocker that cannot be moved: the swap ends at once and the hint goes on.
    SwitchManager::Instance().OnSwitchFail();
}

std::shared_ptr<BaseSwitchAction> BaseFairy::CreateSwitchAction(const std::shared_ptr<BaseFairy>&)
{
    return std::make_shared<FairyToFairySwitchAction>();
}

std::shared_ptr<BaseSwitchAction> BaseFairy::CreateSwitchAction(const std::shared_ptr<BaseProp>& other)
{
    return other ? std::make_shared<FairyToPropSwitchAction>() : nullptr;
}

std::shared_ptr<BaseSwitchAction> BaseFairy::CreateSwitchAction(const std::shared_ptr<BaseBlock>& other)
{
    if (!other || (other->BlockType() != BlockType::Cookie && other->BlockType() != BlockType::Pizza))
        return nullptr;
    return std::make_shared<FairyToSwitchableBlockSwitchAction>();
}

void BaseFairy::PlayPlayerSwitch(std::shared_ptr<BaseSwitchAction> action, Square& to,
    std::shared_ptr<BaseFairy> partner, std::shared_ptr<BaseBlock> block)
{
    Square* from = square();
    if (!from || !action)
        return;
    auto self = std::static_pointer_cast<BaseFairy>(shared_from_this());
    Square* target = &to;
    SwitchManager::Instance().PlaySwitchToSE();
    action->Switch(*from, to, [action, from, target, self, partner, block] {
        BaseSwitchAction::SwitchEntityLogic(*from, *target);
        SwitchManager& switches = SwitchManager::Instance();
        if (switches.CheckSwitchResult(from, target)) {
            CombineManager& combines = CombineManager::Instance();
            if (block) {
                block->TryCollectBlock();
                combines.TryCombinAndGenPropForSingleFairy(self, false);
                switches.OnSwitchSuccess();
                return;
            }
            if (partner)
                combines.TryCombinAndGenPropForSingleFairy(partner, true);
            combines.TryCombinAndGenPropForSingleFairy(self, true);
            switches.OnSwitchSuccess();
            return;
        }
        switches.PlaySwitchBackSE();
        action->Switch(
            *from, *target, [from, target] { BaseSwitchAction::SwitchEntityLogic(*from, *target); });
        switches.OnSwitchFail();
    });
}

} // namespace MatchCore
