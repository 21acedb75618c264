#include "board/entity/BaseBlock.hpp"

#include "board/data/DataLoader.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/eliminate/EliminateResult.hpp"
#include "board/field/Square.hpp"
#include "board/goals/LevelTargetTool.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>

namespace MatchCore {

bool BaseBlock::LoadData(const Data::EntityAdditionalAttribute&)
{
    const std::string name = EnumName(BlockType());
    const Data::BlockInfoData* record = Data::DataLoader::BlockRecord(name);
    if (!record)
        return false;
    BlockData_ = *record;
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
    if (Engine::GameObject* object = sceneObject())
        object->SetName(EnumName(BlockType()) + "_" + std::to_string(id));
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

bool BaseBlock::TryCollectBlock()
{
    if (!BlockData_.CanCollect || !CanDestroy())
        return false;
    CollectBlock();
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
