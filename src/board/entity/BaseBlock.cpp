#include "board/entity/BaseBlock.hpp"

#include "board/data/DataLoader.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "board/level/CoreManager.hpp"
#include "board/match/CombineManager.hpp"
#include "board/pool/CoreObject.hpp"
#include "board/swap/SwitchManager.hpp"
#include "board/swap/SwitchableBlockSwitchActions.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>

namespace MatchCore {

bool BaseBlock::LoadData(const Data::EntityAdditionalAttribute&)
{
    const std::string name = EnumName(BlockType());
    std::optional<Data::BlockInfoData> record = Data::DataLoader::LoadBlock(name);
    if (!record)
        return false;
    BlockData_ = std::move(*record);
    SetOrder(BlockData_.Order);
    SetIconName(BlockData_.IconName);
    SetPrefabPath(BlockData_.PrefabName);
    SetLevelTargetType(Target::LevelTargetTool::GetLevelTargetType(BlockType()));
    return true;
}

void BaseBlock::Init(int id, int floor, Square* square)
{
    Floor_ = floor;
    InitCoreEntity(id, square);
    if (square) {
        square->SetEntity(Order(), shared_from_this(), true);
        if (Engine::Transform* own = transform())
            own->SetPosition(square->GetPosition());
    }
    SetRendererOrder(MatchGlobalData::GetSortingOrderByOrder(Order()));
    SetOrginalRendererSortOrders();
    if (BlockData_.CanFall)
        InitMoveable();
    if (square && square->Field()) {
        countedField_ = square->Field();
        countedField_->AddEntityCount(MatchCore::EntityType::Block, static_cast<int>(BlockType()));
        countedField_->AddToBlockResetFlagList(std::static_pointer_cast<BaseBlock>(shared_from_this()));
    }
    if (Engine::GameObject* object = sceneObject())
        object->SetName(EnumName(BlockType()) + "_" + std::to_string(id));
}

void BaseBlock::Relase()
{
    if (released_)
        return;
    released_ = true;
    CoreEntity::Relase();
    DoTarget(BlockData_.DoTargetUseAnim);
    if (MatchCore::CoreObject* object = CoreObject()) {
        object->Relase();
        SetCoreObject(nullptr);
    }
    if (countedField_) {
        countedField_->SubEntityCount(MatchCore::EntityType::Block, static_cast<int>(BlockType()));
        countedField_ = nullptr;
    }
}

bool BaseBlock::CanDestroy()
{
    return BlockData_.CanDestroy && CoreEntity::CanDestroy();
}

bool BaseBlock::CanFall()
{
    return BlockData_.CanFall && CoreEntity::CanFall();
}

bool BaseBlock::CheckEliminateID(const EliminateInfo& info)
{
    if (std::find(lastEliminateID_.begin(), lastEliminateID_.end(), info.ID) != lastEliminateID_.end())
        return false;
    lastEliminateID_.push_back(info.ID);
    return true;
}

bool BaseBlock::TryEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    result.SetBreak(IsBreaker());
    if (!info || !CanDestroy() || !HasFlag(DestroyType(), info->DestroyType) || !CheckEliminateID(*info))
        return false;
    result.DestroyBlock();
    Eliminate(info, result);
    PostEliminate();
    SendEliminateScoreMessage(info);
    return true;
}

bool BaseBlock::TryNearEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    result.SetBreak(IsBreaker());
    if (!info || !CanDestroy() || !HasFlag(NearDestroyType(), info->DestroyType)
        || !result.CheckDestroyResult(NearDestroyResult()) || !CheckEliminateID(*info))
        return false;
    Eliminate(info, result);
    PostEliminate();
    SendEliminateScoreMessage(info);
    return true;
}

bool BaseBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (CurState() == EntityState::Destroying || !HasFlag(DestroyType(), MatchCore::DestroyType::Absolute))
        return false;
    ChangeState(EntityState::Destroying);
    result.SetBreak(false);
    SendEliminateScoreMessage(info);
    SetElimanateFinished(false);
    return true;
}

bool BaseBlock::CanCollect()
{
    return BlockData_.CanCollect && CanDestroy();
}

bool BaseBlock::TryCollectBlock()
{
    if (!CanCollect())
        return false;
    CollectBlock();
    return true;
}

void BaseBlock::Eliminate(const std::shared_ptr<EliminateInfo>&, EliminateResult&)
{
    ShowDestroyEffect();
    ReduceFloor();
}

void BaseBlock::PostEliminate()
{
    FinalEliminate();
}

void BaseBlock::FinalEliminate()
{
    CoreEntity::FinalEliminate();
    if (Floor_ <= 0)
        DestorySelfFromSquare();
}

void BaseBlock::ReduceFloor()
{
    if (Floor_ <= 1) {
        Floor_ = 0;
        ChangeState(EntityState::Destroying);
    } else {
        --Floor_;
    }
}

void BaseBlock::UnchainEntity()
{
    if (square() && square()->HasFairy())
        square()->Fairy()->StartUnchain();
}

void BaseBlock::ClearAreaEntity()
{
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    Relase();
    for (Square* covered : AreaList) {
        const std::shared_ptr<CoreEntity> inLayer = covered ? covered->GetEntityByIndex(Order()) : nullptr;
        if (inLayer && inLayer->ID() == ID())
            covered->SetEntity(Order(), nullptr, false);
    }
}

bool BaseBlock::CheckEliminateInterval()
{
    const int frame = CoreManager::Instance().GameRunFrame();
    if (frame <= _lastEliminateFrame + EliminateInterval)
        return false;
    _lastEliminateFrame = frame;
    return true;
}

void BaseBlock::CollectBlock() { }

bool BaseBlock::OnFallEndEvent()
{
    lastEliminateID_.clear();
    return false;
}

void BaseBlock::UpdateNeighbors() { }

void BaseBlock::ResetFlag() { }

bool BaseBlock::CheckMotionless()
{
    return CurState() == EntityState::Idle;
}

bool BaseBlock::CanSwitch()
{
    return BlockData_.CanFall && CoreEntity::CanSwitch();
}

std::shared_ptr<BaseSwitchAction> BaseBlock::CreateSwitchAction(const std::shared_ptr<BaseFairy>&)
{
    return std::make_shared<SwitchableBlockToFairySwitchAction>();
}

std::shared_ptr<BaseSwitchAction> BaseBlock::CreateSwitchAction(const std::shared_ptr<BaseProp>&)
{
    return std::make_shared<SwitchableBlockToPropSwitchAction>();
}

std::shared_ptr<BaseSwitchAction> BaseBlock::CreateSwitchAction(const std::shared_ptr<BaseBlock>&)
{
    return std::make_shared<SwitchableBlockToSwitchableBlockSwitchAction>();
}

void BaseBlock::Switch(const std::shared_ptr<BaseFairy>& other)
{
    Square* from = square();
    Square* to = other ? other->square() : nullptr;
    if (!from || !to)
        return;
    auto self = std::static_pointer_cast<BaseBlock>(shared_from_this());
    std::shared_ptr<BaseSwitchAction> action = CreateSwitchAction(other);
    SwitchManager::Instance().PlaySwitchToSE();
    action->Switch(*from, *to, [action, from, to, self, other] {
        BaseSwitchAction::SwitchEntityLogic(*from, *to);
        SwitchManager& switches = SwitchManager::Instance();
        if (switches.CheckSwitchResult(from, to)) {
            CombineManager::Instance().TryCombinAndGenPropForSingleFairy(other, false);
            self->TryCollectBlock();
            switches.OnSwitchSuccess();
            return;
        }
        switches.PlaySwitchBackSE();
        action->Switch(*from, *to, [from, to] { BaseSwitchAction::SwitchEntityLogic(*from, *to); });
        switches.OnSwitchFail();
    });
}

void BaseBlock::Switch(const std::shared_ptr<BaseProp>& other)
{
    Square* from = square();
    Square* to = other ? other->square() : nullptr;
    if (!from || !to)
        return;
    auto self = std::static_pointer_cast<BaseBlock>(shared_from_this());
    SwitchManager::Instance().PlaySwitchToSE();
    CreateSwitchAction(other)->Switch(*from, *to, [from, to, self] {
        BaseSwitchAction::SwitchEntityLogic(*from, *to);
        self->TryCollectBlock();
        from->Eliminate(std::make_shared<EliminateInfo>());
        SwitchManager::Instance().OnSwitchSuccess();
    });
}

void BaseBlock::Switch(const std::shared_ptr<BaseBlock>& other)
{
    Square* to = other ? other->square() : nullptr;
    if (!to)
        return;
    SwitchManager::Instance().PlaySwitchToSE();
    SwitchThereAndBack(CreateSwitchAction(other), *to);
}

void BaseBlock::SwitchThereAndBack(
    const std::shared_ptr<BaseSwitchAction>& action, Square& to, std::function<void()> whileThere)
{
    Square* from = square();
    if (!from || !action)
        return;
    Square* target = &to;
    auto self = std::static_pointer_cast<BaseBlock>(shared_from_this());
    action->Switch(*from, to, [action, from, target, self, whileThere] {
        BaseSwitchAction::SwitchEntityLogic(*from, *target);
        if (whileThere)
            whileThere();
        SwitchManager::Instance().PlaySwitchBackSE();
        action->Switch(
            *from, *target, [from, target] { BaseSwitchAction::SwitchEntityLogic(*from, *target); });
        SwitchManager::Instance().OnSwitchFail();
    });
}

void BaseBlock::Switch(Square& other)
{
    Square* from = square();
    if (!from)
        return;
    Square* to = &other;
    auto self = std::static_pointer_cast<BaseBlock>(shared_from_this());
    auto action = std::make_shared<SwitchableBlockToEmptySwitchAction>();
    SwitchManager::Instance().PlaySwitchToSE();
    action->Switch(*from, other, [action, from, to, self] {
        BaseSwitchAction::SwitchEntityLogic(*from, *to);
        if (self->CanCollect()) {
            self->CollectBlock();
            SwitchManager::Instance().OnSwitchSuccess();
            return;
        }
        SwitchManager::Instance().PlaySwitchBackSE();
        action->Switch(*to, *from, [from, to] { BaseSwitchAction::SwitchEntityLogic(*to, *from); });
        SwitchManager::Instance().OnSwitchFail();
    });
}

void BaseBlock::PlaySwitchForbiddenAnim(Direction, bool)
{
    PlayAnim("triggered");
}

} // namespace MatchCore
