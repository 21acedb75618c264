/*
 * Runs the blast of two combined bombs on the wave helpers of BombAction. It gathers five rings
 * around the moved bomb, locks what will be struck, removes both bombs and schedules the strikes
 * and pushes with itself as owner. One request is shared by all strikes, so they count as a single
 * elimination. A separate timer opens the two bomb squares and ends the effect.
 */
#include "pieces/effects/Bomb_BombAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Square.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/render/CustomPostProMgr.hpp"
#include "pieces/effects/BombAction.hpp"
#include "pieces/effects/BombRange.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"

#include <vector>

namespace MatchCore {
namespace {

constexpr int kEffectOrder = 650;

const MultiBombAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().multiBombAnimationData;
}

} // namespace

void Bomb_BombAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    Square* centre = self ? self->square() : nullptr;
    // Without a square there is no centre to blast from; ending at once lets go of the board taken
    // by ActionStart.
    if (!centre) {
        ActionFinish();
        return;
    }
    // May be null. The blast still runs around the centre, and the steps below accept a missing
    // partner.
    Square* partner = other ? other->square() : nullptr;
    // All rings are read while the bomb is on its square; once it has left, the lookups would come
    // back empty.
    const std::vector<Square*> ring1 = BombRange::GetMultipleCircle1Range(*self);
    const std::vector<Square*> ring2 = BombRange::GetMultipleCircle2Range(*self);
    const std::vector<Square*> ring3 = BombRange::GetMultipleCircle3Range(*self);
    const std::vector<Square*> ring4 = BombRange::GetMultipleCircle4Range(*self);
    const std::vector<Square*> ring5 = BombRange::GetMultipleCircle5Range(*self);

    AudioManager::Instance().PlayOneShot("PackageSound");
    ShakeAfterDelay(*this, Timings);
    const std::shared_ptr<EliminateInfo> request = NewPairStrikeRequest(centre, partner);
    const Engine::Vector3 bombPosition = EntityPosition(*self);

    // Ring 3 is locked here, unlike in the single blast, because this blast strikes it as well.
    for (const std::vector<Square*>* ring : { &ring1, &ring2, &ring3 })
        BombAction::LockSquare(*ring, true);
    BombAction::LockSquare({ centre, partner }, true);
    BombAction::EliminateBombSquare(*this, self, request);
    // The partner is only removed. The delayed wall strike of EliminateBombSquare is made for the
    // moved bomb's square alone.
    if (other && partner)
        other->DestorySelfFromSquare();
    LayPairGrass(*request, centre, partner);
    DelayToDo(Timings().triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("BombBombCombo"); });
    CastOneTimesEliminateCombo(*request);
    AudioManager::Instance().PlayOneShot("PackageSound");
    CustomPostProMgr::Instance().SetTakeRT(true);
    ShowEffectAt("xiaochu_dazhadan", MatchGlobalData::LAYERMASK_ITEM, kEffectOrder, bombPosition);
    ShowDistortionAt("BigDistortion", bombPosition);

    // Each struck square is unlocked by its own strike.
    const MultiBombAnimationData& wave = Timings();
    // There is no start delay: the wave leaves the centre in this call. Only ring 3 is flagged as
    // the last one, so rings 1 and 2 strike walls on all their sides and ring 3 spares those
    // facing away.
    BombAction::DelaySquareEliminate(
        *this, request, centre, ring1, wave.BoomPower1, wave.destoryDelay1, false);
    BombAction::DelaySquareEliminate(
        *this, request, centre, ring2, wave.BoomPower2, wave.destoryDelay2, false);
    BombAction::DelaySquareEliminate(
        *this, request, centre, ring3, wave.BoomPower3, wave.destoryDelay3, true);
    BombAction::DelayPushObject(*this, bombPosition, centre, ring4, wave.BoomPower4);
    BombAction::DelayPushObject(*this, bombPosition, centre, ring5, wave.BoomPower5);
    // The raw pointer stays valid because DelayToDo keeps a shared pointer to this effect in each
    // waiting step.
    DelayToDo(wave.unlockSquareDelay, [this, centre, partner] {
        BombAction::LockSquare({ centre, partner }, false);
        DelayToDo(Timings().RTCloseDelay, [this] {
            CustomPostProMgr::Instance().SetTakeRT(false);
            ActionFinish();
        });
    });
}

} // namespace MatchCore
