/*
 * Draws a joined blocker from a stack of layer sprites chosen by its floor count, adding to each
 * base step the part that concerns those sprites.
 */
#include "blockers/LayeredCoherentBlock.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace MatchCore {

void LayeredCoherentBlock::Init(int id, int floor, Square* square)
{
    CoherentBaseBlock::Init(id, floor, square);
    if (InPlay())
        UpdateNeighbors();
}

void LayeredCoherentBlock::GetChild()
{
    CoherentBaseBlock::GetChild();
    layers_.Find(transform());
}

void LayeredCoherentBlock::SetIcon()
{
    layers_.Show(IconName(), Floor());
    ShowBorder();
}

void LayeredCoherentBlock::SetCoherentSpriteOrder(int startOrder)
{
    // Start 10 with three layers gives 10, 11 and 12; an empty renderer leaves a gap and does not
    // shift the others.
    for (std::size_t i = 0; i < layers_.Count(); ++i)
        if (Engine::SpriteRenderer* renderer = layers_.At(i))
            renderer->SetSortingOrder(startOrder + static_cast<int>(i));
}

bool LayeredCoherentBlock::TryAbsoluteEliminate(
    const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!CoherentBaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    // Keeps the object alive for the two calls after it leaves its square.
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    DestorySelfFromSquare();
    FinalEliminate();
    ShowDestroyEffect();
    return true;
}

} // namespace MatchCore
