#include "board/entity/BaseBlock.hpp"

#include "board/data/DataLoader.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "board/level/CoreManager.hpp"
#include "board/pool/CoreObject.hpp"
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

} // namespace MatchCore
