/*
 * Draws grass tiles that depend on which surrounding squares also hold grass. ShowBorder reads the
 * neighbours and picks this block's tiles, while UpdateNeighbors asks the blocks around to do the
 * same for themselves. Grass laid during play therefore triggers a redraw around it shortly after
 * its birth clip starts.
 */
#include "blockers/GrassBlock.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frame/runtime/CoroutineManager.hpp"
#include "frame/runtime/LogManager.hpp"
#include "frame/tools/TransformExt.hpp"

namespace MatchCore {

void GrassBlock::Init(int id, int floor, Square* square)
{
    BaseBlock::Init(id, floor, square);
    // In other states there is neither a birth clip nor a delayed redraw of the neighbours.
    const GameState state = BoardContext::Instance().CurGameState();
    if (state != GameState::Playing && state != GameState::PreWin)
        return;
    PlayAnim("birth");
    std::weak_ptr<CoreEntity> weak = weak_from_this();
    CoroutineManager::DelayToDo(0.3f * GetAnimClipLength("birth"), [weak] {
        if (const auto self = std::static_pointer_cast<GrassBlock>(weak.lock()))
            self->UpdateNeighbors();
    });
}

void GrassBlock::GetChild()
{
    BaseBlock::GetChild();
    if (const int missing = look_.Find(transform()))
        LogManager::LogError("GrassBlock: the template \"" + PrefabPath() + "\" lacks "
            + std::to_string(missing) + " of its sixteen tiles; they are skipped");
}

// The joined tiles take four orders, so the effect's renderers start at the fifth. With a start of
// 100 the tiles use 100 to 103 and the effects 104, 105 and so on.
void GrassBlock::SetRendererOrder(int startOrder)
{
    BaseBlock::SetRendererOrder(startOrder);
    look_.SetOrders(startOrder);
    Engine::Transform* root = transform();
    Engine::Transform* effect = root ? TransformExt::FindTransform(*root, "Effect") : nullptr;
    if (!effect)
        return;
    int order = startOrder + 4;
    for (Engine::Renderer* renderer : effect->gameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetSortingOrder(order++);
}

// Only grass at the same entity index of a neighbouring square joins; without a square there is
// nothing to compare with.
void GrassBlock::ShowBorder()
{
    if (!square())
        return;
    look_.Show(IconName(),
        ChooseJoinedTiles(
            JoinedLook::FindNeighbours(*square(), Order(),
                [](const BaseBlock& other) { return other.BlockType() == MatchCore::BlockType::Grass; }),
            JoinRule::Grass));
}

void GrassBlock::UpdateNeighbors()
{
    if (!square())
        return;
    for (Square* near : JoinedLook::Around(*square())) {
        const std::shared_ptr<CoreEntity> entity = near ? near->GetEntityByIndex(Order()) : nullptr;
        // Calls ShowBorder and not UpdateNeighbors, so the redraw stops at the eight squares
        // around instead of spreading through the whole patch.
        if (auto* grass = dynamic_cast<GrassBlock*>(entity.get()); grass && grass != this)
            grass->ShowBorder();
    }
}

} // namespace MatchCore
