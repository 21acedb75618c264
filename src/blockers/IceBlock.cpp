/*
 * Shows the shards and hides the sprite when ice loses a layer; the rest comes from the layered
 * base classes.
 */
#include "blockers/IceBlock.hpp"

#include "board/data/MatchGlobalData.hpp"

#include <string>

namespace MatchCore {

void IceBlock::ShowDestroyEffect()
{
    PlayBlockSound("IceBreak1");
    // Three or more layers share the 03 shards.
    const std::string pair = Floor() <= 1 ? "01" : Floor() == 2 ? "02" : "03";
    const Engine::Vector3 at = BlockPosition(*this);
    ShowBlockEffect("daoju_bingkuai_pusui_" + pair, at, MatchGlobalData::SortingOrder_Effect);
    ShowBlockEffect(
        "daoju_bingkuai_pusui_" + pair + "_sui", at, MatchGlobalData::GetSortingOrderByOrder(Order()) + 5);
}

void IceBlock::PostEliminate()
{
    // Floors count from 1 and layer sprites from 0: going from 3 to 2, this hides index 2, the
    // third sprite.
    layers_.Hide(Floor());
    CoherentBaseBlock::PostEliminate();
}

} // namespace MatchCore
