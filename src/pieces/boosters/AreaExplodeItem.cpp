#include "pieces/boosters/AreaExplodeItem.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "frame/audio/AudioManager.hpp"
#include "pieces/boosters/SquareLocks.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/StripAction.hpp"
#include "pieces/effects/StripedData.hpp"
#include "pieces/effects/StripedDrill.hpp"

#include <utility>
#include <vector>

namespace MatchCore {
namespace {

constexpr int kFuseEffectOrder = 600;

} // namespace

AreaExplodeItem::AreaExplodeItem()
    : animationData(BoardContext::Instance().GameAnimationData().areaExplodeItemData)
{
}

void AreaExplodeItem::Execute(Square& square)
{
    Square* centre = &square;
    const auto request
        = std::make_shared<EliminateInfo>(DestroyType::Explosion, square.CanSpreadGrassToOther(), true);
    std::vector<StripedSubData> directions
        = HorStripAction::SplitList(centre, StripRange::GetHorRange(square));
    for (StripedSubData& column : VerStripAction::SplitList(centre, StripRange::GetVerRange(square)))
        directions.push_back(std::move(column));
    const auto strike = std::make_shared<StripedData>(centre, std::move(directions));

    const auto self = std::static_pointer_cast<AreaExplodeItem>(shared_from_this());
    const auto locks = std::make_shared<SquareLocks>();
    ActionStart();
    // The rockets release the targets as they reach them; the centre is this booster's.
    for (Square* target : strike->AllTargets())
        target->SetBlocker(true);
    locks->Lock(centre);
    ShowEffectAt("zhayaobao_xuli", MatchGlobalData::LAYERMASK_ITEM, kFuseEffectOrder, centre->GetPosition());
    DelayToDo(animationData.destroyInterval, [self, locks, centre, request, strike] {
        const AreaExplodeItemData& timing = self->animationData;
        self->DelayToDo(timing.shakeDelay, [self] { ShakeScreen(self->animationData); });
        AudioManager::Instance().PlayOneShot("HammerHitCross");
        centre->Eliminate(request);
        const float duration = StripedDrill::ExecuteEffect(
            self->Steps(), "", centre, *strike, request, timing.genRocketDelay, "zhayaobao_dange");
        self->DelayToDo(duration, [self, locks, centre] {
            locks->Release(centre);
            self->ActionFinish();
        });
    });
    Finish();
}

} // namespace MatchCore
