#include "blockers/IceBlock.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <string>

namespace MatchCore {

void IceBlock::Init(int id, int floor, Square* square)
{
    CoherentBaseBlock::Init(id, floor, square);
    if (InPlay())
        UpdateNeighbors();
}

void IceBlock::GetChild()
{
    CoherentBaseBlock::GetChild();
    layers_.Find(transform());
}

void IceBlock::SetIcon()
{
    layers_.Show(IconName(), Floor());
    ShowBorder();
}

void IceBlock::SetCoherentSpriteOrder(int startOrder)
{
    for (std::size_t i = 0; i < layers_.Count(); ++i)
        if (Engine::SpriteRenderer* renderer = layers_.At(i))
            renderer->SetSortingOrder(startOrder + static_cast<int>(i));
}

void IceBlock::ShowDestroyEffect()
{
    PlayBlockSound("IceBreak1");
    const std::string pair = Floor() <= 1 ? "01" : Floor() == 2 ? "02" : "03";
    const Engine::Vector3 at = BlockPosition(*this);
    ShowBlockEffect("daoju_bingkuai_pusui_" + pair, at, MatchGlobalData::SortingOrder_Effect);
    ShowBlockEffect(
        "daoju_bingkuai_pusui_" + pair + "_sui", at, MatchGlobalData::GetSortingOrderByOrder(Order()) + 5);
}

void IceBlock::PostEliminate()
{
    layers_.Hide(Floor());
    CoherentBaseBlock::PostEliminate();
}

bool IceBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
{
    if (!CoherentBaseBlock::TryAbsoluteEliminate(info, result))
        return false;
    const std::shared_ptr<CoreEntity> self = shared_from_this();
    DestorySelfFromSquare();
    FinalEliminate();
    ShowDestroyEffect();
    return true;
}

} // namespace MatchCore
