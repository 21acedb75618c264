#include "pieces/effects/Strip_StripAction.hpp"

#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "frame/audio/AudioManager.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/StripAction.hpp"
#include "pieces/effects/StripedData.hpp"
#include "pieces/effects/StripedDrill.hpp"

namespace MatchCore {
namespace {

const StriedHorVer11AnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().striedHorVer11AnimationData;
}

} // namespace

void Strip_StripAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    Square* centre = self ? self->square() : nullptr;
    if (!centre) {
        ActionFinish();
        return;
    }
    ShakeAfterDelay(*this, Timings);
    Square* partner = other ? other->square() : nullptr;
    const std::shared_ptr<EliminateInfo> request = NewPairStrikeRequest(centre, partner);
    std::vector<StripedSubData> directions
        = HorStripAction::SplitList(centre, StripRange::GetHorRange(*centre));
    for (StripedSubData& sub : VerStripAction::SplitList(centre, StripRange::GetVerRange(*centre)))
        directions.push_back(std::move(sub));
    Operation(request, self, other, StripedData(centre, std::move(directions)));
    LayPairGrass(*request, centre, partner);
}

void Strip_StripAction::Operation(const std::shared_ptr<EliminateInfo>& request,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other,
    const StripedData& data)
{
    Square* centre = data.center;
    Square* partner = other ? other->square() : nullptr;
    StripAction::SetBlocker(data, true);
    centre->SetBlocker(true);
    if (partner)
        partner->SetBlocker(true);
    self->DestorySelfFromSquare();
    if (partner)
        other->DestorySelfFromSquare();
    DelayToDo(Timings().triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("LineLineCombo"); });
    CastOneTimesEliminateCombo(*request);
    const float duration = StripedDrill::ExecuteEffect(*this, "xiaochu_shizixiao_bao", centre, data, request,
        Timings().genRocketDelay, "xiaochu_zuantou_dange");
    DelayToDo(duration, [this, centre, partner] {
        centre->SetBlocker(false);
        if (partner)
            partner->SetBlocker(false);
        ActionFinish();
    });
}

} // namespace MatchCore
