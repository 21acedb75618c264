/*
 * Runs a blocker that occupies a rectangle of squares as one entity. LoadData must come before
 * Init, because the size it stores decides which squares end up in AreaList, and the ice test, the
 * pop and the removal all walk that list. CollectBlock starts the pop and strikes the covered
 * squares at once, while FinalEliminate takes the blocker away later, when the clip ends. The two
 * share the elimination-finished flag, lowered at the start of the pop and raised after the
 * removal.
 */
#include "blockers/CottonCandyBlock.hpp"

#include "blockers/AreaCover.hpp"
#include "board/data/MatchGlobalData.hpp"
#include "board/effects/SpriteManager.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "board/goals/DoLevelTargetArgs.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

#include <string>

namespace MatchCore {

bool CottonCandyBlock::LoadData(const Data::EntityAdditionalAttribute& attribute)
{
    if (!BaseBlock::LoadData(attribute))
        return false;
    // With no settings text the fields keep their defaults, and the load still counts as
    // successful.
    if (!attribute.Json.empty()) {
        const Data::CottonCandyEntityData settings = attribute.Load<Data::CottonCandyEntityData>();
        _size = settings.Size;
        _cottonCandyBlock = settings.Style;
        _isRotate = settings.IsRotate;
    }
    return true;
}

void CottonCandyBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    AreaList = CoverRectangle(*this, _size, "CottonCandyBlock");
    SetIcon();
}

void CottonCandyBlock::GetChild()
{
    BaseBlock::GetChild();
    Engine::Transform* root = transform();
    Engine::Transform* sprite = root ? TransformExt::FindTransform(*root, "Sprite1") : nullptr;
    _spriteRender = sprite ? sprite->gameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void CottonCandyBlock::SetIcon()
{
    // The sprite name carries the size, so 2 columns by 3 rows asks for the icon name followed by
    // "-2x3".
    if (Engine::SpriteRenderer* renderer = _spriteRender.Get())
        renderer->SetSprite(SpriteManager::Instance().GetBlockSprite(
            IconName() + "-" + std::to_string(_size.x) + "x" + std::to_string(_size.y), 0));
}

bool CottonCandyBlock::HasIceAbove() const
{
    for (Square* at : AreaList) {
        // Looks just one layer above this block, so ice any higher does not count. The cast turns
        // an empty slot into null, which the test below skips.
        const std::shared_ptr<CoreEntity> above = at ? at->GetEntityByIndex(Order() + 1) : nullptr;
        const auto* block = dynamic_cast<const BaseBlock*>(above.get());
        if (block && block->BlockType() == MatchCore::BlockType::Ice)
            return true;
    }
    return false;
}

void CottonCandyBlock::CollectBlock()
{
    // Under ice nothing has changed yet at this point, so a later call can still collect the
    // block.
    if (HasIceAbove())
        return;
    SendEliminateScoreMessage(nullptr);
    ChangeState(EntityState::Destroying);
    SetElimanateFinished(false);
    // The clip's callback holds this shared pointer, which keeps the block alive until
    // FinalEliminate has run.
    auto self = std::static_pointer_cast<CottonCandyBlock>(shared_from_this());
    const char* clip = _isRotate ? "collect_hor" : "collect_ver";
    if (GetAnimClip(clip))
        PlayAnim(
            clip, [self] { self->FinalEliminate(); }, 1.f, false);
    AddRendererSortOrder(30);
    // Iterates over a copy, so a change to AreaList during the blasts cannot invalidate the loop.
    const std::vector<Square*> covered = AreaList;
    for (Square* at : covered) {
        for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST;
             ++order) {
            const std::shared_ptr<CoreEntity> entity = at->GetEntityByIndex(order);
            // The same 30 that this block received, so the pieces keep their order relative to it.
            // The block meets itself in its own layer and is skipped, or it would be raised again
            // for every square.
            if (entity && entity.get() != this && entity->CanDestroy())
                entity->AddRendererSortOrder(30);
        }
        at->Eliminate(std::make_shared<EliminateInfo>(DestroyType::Explosion, false, true));
    }
    // Without a clip no callback will come, so the removal runs here, after all the blasts. The
    // same test above ensures that one path or the other calls it.
    if (!GetAnimClip(clip))
        FinalEliminate();
}

void CottonCandyBlock::FinalEliminate()
{
    // Leaving the squares may drop the last outside reference, so this one holds the object until
    // the method returns.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    ClearAreaEntity();
    for (Square* at : AreaList)
        for (int order = MatchGlobalData::INDEX_BOTTOMMOST; order <= MatchGlobalData::INDEX_TOPMOST; ++order)
            if (const std::shared_ptr<CoreEntity> entity = at->GetEntityByIndex(order))
                entity->ResetRenderer();
    // The pop does not count layers down, so the floor is set to 0 by hand before the base class
    // finishes.
    SetFloor(0);
    BaseBlock::FinalEliminate();
    SetElimanateFinished(true);
}

void CottonCandyBlock::DoTarget(bool useAnim)
{
    BoardContext& context = BoardContext::Instance();
    if (context.CurGameState() != GameState::Playing)
        return;
    // A running code tween may have moved the picture away from the root, so its transform is
    // preferred as the starting place of the goal flight.
    Engine::Transform* at = CodeTweenerTrans() ? CodeTweenerTrans() : transform();
    const Engine::Vector3 position = at ? at->position() : Engine::Vector3 {};
    DoLevelTargetArgs args
        = DoLevelTargetArgs::GetTargetArgs(LevelTargetType(), position.x, position.y, useAnim);
    if (const Engine::SpriteRenderer* renderer = _spriteRender.Get())
        args.SetSprite(renderer->sprite());
    args.SetSize({ static_cast<float>(_size.x), static_cast<float>(_size.y) });
    context.DoTarget(LevelTargetType(), args);
}

} // namespace MatchCore
