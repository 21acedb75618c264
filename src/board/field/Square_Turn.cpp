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

// --- elimination and end of a turn

void Square::Eliminate(const std::shared_ptr<EliminateInfo>& info)
{
    Eliminate(std::make_shared<MatchCore::Eliminate::BaseEliminate>(this, AirPlanePropEntity_, info));
}

void Square::Eliminate(const std::shared_ptr<MatchCore::Eliminate::BaseEliminate>& elimination)
{
    if (elimination)
        elimination->Eliminate();
}

void Square::CollectBlock()
{
    for (int order = MatchGlobalData::INDEX_TOPMOST; order >= MatchGlobalData::INDEX_BOTTOMMOST; --order)
        if (const std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order)))
            block->TryCollectBlock();
}

void Square::SetGrass()
{
    if (!IsEmtpySquare())
        return;
    const std::shared_ptr<BaseBlock> grass = GenBlock(BlockType::Grass, 1, {});
    if (!grass)
        return;
    AudioManager::Instance().PlayOneShot("CarpetRollTap");
    grass->DoTarget(false);
    SetGrassArgs args;
    args.baseblock = grass;
    Engine::MessageBus::Instance().Broadcast(Native::GameEvent::GetSetGrassScore, std::move(args));
}

bool Square::OnFallEnd()
{
    bool acted = false;
    for (int order = MatchGlobalData::INDEX_TOPMOST; order > MatchGlobalData::INDEX_BOTTOMMOST; --order)
        if (const std::shared_ptr<BaseBlock> block = AsBlock(GetEntityByIndex(order)))
            acted = block->OnFallEndEvent() || acted;
    return acted;
}

void Square::EnforceFallEnd()
{
    OnFallEnd();
}

// --- fall bookkeeping

void Square::OnEntityMoveInLogic(std::shared_ptr<CoreEntity> entity)
{
    SetMiddleEntity(std::move(entity));
    HasNearEntity_ = false;
}

void Square::OnEntityMoveOutLogic()
{
    SetEntity(MatchGlobalData::INDEX_MIDDLE, nullptr, false);
}

} // namespace MatchCore
