#include "blockers/JellyBlock.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <string>

namespace MatchCore {

void JellyBlock::Init(int id, int floor, Square* square)
{
    CoherentBaseBlock::Init(id, floor, square);
    if (InPlay())
        UpdateNeighbors();
}

void JellyBlock::GetChild()
{
    CoherentBaseBlock::GetChild();
    layers_.Find(transform());
}

void JellyBlock::SetIcon()
{
    layers_.Show(IconName(), Floor());
    ShowBorder();
}

void JellyBlock::SetCoherentSpriteOrder(int startOrder)
{
    for (std::size_t i = 0; i < layers_.Count(); ++i)
        if (Engine::SpriteRenderer* renderer = layers_.At(i))
            renderer->SetSortingOrder(startOrder + static_cast<int>(i));
}

void JellyBlock::ShowDestroyEffect()
{
    PlayBlockSound("JellyDestroy2");
    const std::string n = Floor() <= 1 ? "01" : Floor() == 2 ? "02" : "03";
    ShowBlockEffect("daoju_guodong_pusui" + n, BlockPosition(*this), MatchGlobalData::SortingOrder_Effect);
}

void JellyBlock::PostEliminate()
{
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

bool JellyBlock::TryAbsoluteEliminate(const std::shared_ptr<EliminateInfo>& info, EliminateResult& result)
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
