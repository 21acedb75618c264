/*
 * Clears the board in a wave when two rainbows meet. The call locks the targets, removes both
 * rainbows and schedules everything else with DelayToDo, so it returns before the strike has run.
 * After the charge, PushDestory spreads the strikes by distance from the partner's square and
 * reports when the last is due. The targets are unlocked at that time, and the action finishes
 * after one more delay.
 */
#include "pieces/effects/Rainbow_RainbowAction.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/entity/CoreEntity.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/render/CustomPostProMgr.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/RainbowRange.hpp"
#include "pieces/effects/StripedData.hpp"

#include <algorithm>
#include <cmath>

namespace MatchCore {
namespace {

// Any wait above zero runs in the scheduler's next pass, that is, the next frame.
constexpr float kNextFrame = 1e-4f;

const MultiRainbowAnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().multiRainbowAnimationData;
}

// Only x and y count, so a difference in depth does not delay a strike.
float Distance(Engine::Vector3 a, Engine::Vector3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

void Lock(const std::vector<Square*>& squares, bool isLock)
{
    for (Square* square : squares)
        square->SetBlocker(isLock);
}

} // namespace

void Rainbow_RainbowAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    Square* own = self ? self->square() : nullptr;
    Square* partner = other ? other->square() : nullptr;
    const Field* field = own ? own->Field() : nullptr;
    // Without both squares and a board there is nothing to strike, but ActionFinish must still
    // answer the ActionStart above.
    if (!field || !partner) {
        ActionFinish();
        return;
    }
    ShakeAfterDelay(*this, Timings);
    const std::shared_ptr<EliminateInfo> request = NewPairStrikeRequest(own, partner);
    std::vector<Square*> targets = RainbowRange::GetAllSquare(*field);
    std::erase_if(
        targets, [own, partner](const Square* square) { return square == own || square == partner; });

    // Positions and squares are read before the two removals below; the delayed steps use these
    // copies and do not ask the removed pieces.
    const Engine::Vector3 selfPosition = EntityPosition(*self);
    const Engine::Vector3 centrePosition = EntityPosition(*other);
    Lock(targets, true);
    self->DestorySelfFromSquare();
    other->DestorySelfFromSquare();
    LayPairGrass(*request, own, partner);
    DelayToDo(Timings().triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("BoostLightningX2"); });
    // Stays on through the charge and the wave; the innermost step below switches it off just
    // before ActionFinish.
    CustomPostProMgr::Instance().SetTakeRT(true);
    GenRainbowEffect(own, selfPosition);
    DelayToDo(Timings().chargeDuration, [this, request, partner, centrePosition, targets] {
        const float wave = PushDestory(request, partner, centrePosition, targets);
        DelayToDo(wave, [this, targets] {
            Lock(targets, false);
            DelayToDo(Timings().RTCloseDelay, [this] {
                CustomPostProMgr::Instance().SetTakeRT(false);
                ActionFinish();
            });
        });
    });
}

// The delays here all count from this call, not from the end of another effect. The lambdas hold
// copies of the positions because they run after it has returned.
void Rainbow_RainbowAction::GenRainbowEffect(Square* selfSquare, Engine::Vector3 selfPosition)
{
    const MultiRainbowAnimationData& timings = Timings();
    const Engine::Vector3 square = selfSquare->GetPosition();
    ShowEffectAt("xiaochu_dacaihong_xuli", MatchGlobalData::LAYERMASK_ITEM, 650, square);
    DelayToDo(kNextFrame, [selfPosition] {
        ShowEffectAt("RainbowGlobalMask", MatchGlobalData::LAYERMASK_ITEM, 651, selfPosition);
    });
    DelayToDo(timings.absorbtionDelay, [selfPosition] { ShowDistortionAt("Absorbtion", selfPosition); });
    DelayToDo(
        timings.multiColorDistortionDelay, [square] { ShowDistortionAt("MultiColorDistortion", square); });
    DelayToDo(timings.xiaochu_dacaihong_bao_Delay, [selfPosition] {
        ShowEffectAt("xiaochu_dacaihong_bao", MatchGlobalData::LAYERMASK_ITEM, 660, selfPosition);
    });
}

// The delay of each strike comes from its distance to the centre's square. A square is pushed when
// the wave arrives and eliminated destoryDelay later, while a wall is struck on arrival. With a
// longest delay of 0.5 and a destoryDelay of 0.1 the result is 0.6, even when the longest delay
// belongs to a wall.
float Rainbow_RainbowAction::PushDestory(const std::shared_ptr<EliminateInfo>& request, Square* centre,
    Engine::Vector3 centrePosition, const std::vector<Square*>& targets)
{
    const MultiRainbowAnimationData& timings = Timings();
    const Engine::Vector3 from = centre->GetPosition();
    float longest = 0.f;
    // A delay of 0 can belong to a real strike, so longest alone cannot show that nothing was
    // scheduled.
    bool any = false;
    for (Square* square : targets) {
        const float delay = TravelTime(Distance(square->GetPosition(), from), timings.explodeSpeed);
        longest = std::max(longest, delay);
        any = true;
        DelayToDo(delay, [this, request, square, centrePosition] {
            square->BoomMove({ centrePosition.x, centrePosition.y }, Timings().power);
            DelayToDo(Timings().destoryDelay, [request, square] { square->Eliminate(request); });
        });
    }
    if (const Field* field = centre->Field())
        for (const std::shared_ptr<BasePart>& wall : field->GetAllBaseParts()) {
            const StripBasePartData place = StripBasePartData::Of(wall);
            if (!place.square)
                continue;
            const float delay = TravelTime(Distance(EntityPosition(*wall), from), timings.explodeSpeed);
            longest = std::max(longest, delay);
            any = true;
            // The side the wall sits on doubles as the strike direction, so the cast needs both to
            // number the sides alike.
            DelayToDo(delay,
                [request, place] { place.Strike(static_cast<Direction>(place.relativeLocation), request); });
        }
    return any ? longest + timings.destoryDelay : 0.f;
}

} // namespace MatchCore
