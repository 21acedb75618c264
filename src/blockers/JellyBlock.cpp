/*
 * Plays the sound, shards and clip for each layer of jelly lost, and delays hiding the layer until
 * its clip ends.
 */
#include "blockers/JellyBlock.hpp"

#include "board/data/MatchGlobalData.hpp"

#include <string>

namespace MatchCore {

void JellyBlock::ShowDestroyEffect()
{
    PlayBlockSound("JellyDestroy2");
    const std::string n = Floor() <= 1 ? "01" : Floor() == 2 ? "02" : "03";
    ShowBlockEffect("daoju_guodong_pusui" + n, BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void JellyBlock::PostEliminate()
{
    // Floor is already lowered here: going from 3 to 2 plays die3 and hides layer index 2. The
    // index is copied because another loss could change Floor before the clip ends.
    const std::string clip = "die" + std::to_string(Floor() + 1);
    if (Floor() > 0) {
        auto self = std::static_pointer_cast<JellyBlock>(shared_from_this());
        PlayAnim(clip, [self, lost = Floor()] { self->layers_.Hide(lost); });
        if (!GetAnimClip(clip))
            layers_.Hide(Floor());
        return;
    }
    LeaveLockedDuring(*this, clip);
}

} // namespace MatchCore
