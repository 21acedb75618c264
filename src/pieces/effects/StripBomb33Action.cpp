/*
 * Strikes three rows and three columns around a square in two waves of rockets. TakeProp collects
 * the six lines, using _cacheTargets to leave out squares an earlier line has taken, works out
 * which axis goes first and passes the lines to Operation. Operation locks the squares and
 * schedules both waves on the owner. The scheduled steps use the owner through a plain pointer and
 * not this object, so the owner must outlive them. The end callback follows the second wave.
 */
#include "pieces/effects/StripBomb33Action.hpp"

#include "board/data/MatchGlobalData.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseProp.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Field.hpp"
#include "board/field/Square.hpp"
#include "frame/audio/AudioManager.hpp"
#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/EffectLooks.hpp"
#include "pieces/effects/EffectShake.hpp"
#include "pieces/effects/StripAction.hpp"
#include "pieces/effects/StripedDrill.hpp"

#include <algorithm>
#include <string>

namespace MatchCore {
namespace {

constexpr int kBurstOrder = 600;

const StripedHorVer33AnimationData& Timings()
{
    return BoardContext::Instance().GameAnimationData().StripedHorVer33AnimationData;
}

bool HasDirection(const StripedData& line, DrillDirection first, DrillDirection second)
{
    return std::any_of(line.stripedSubDatas.begin(), line.stripedSubDatas.end(),
        [first, second](const StripedSubData& sub) { return sub.dir == first || sub.dir == second; });
}

// Gives None for a null entity as well as for one that is not a power-up, since the cast yields
// null in both cases.
PropType KindOf(const std::shared_ptr<CoreEntity>& entity)
{
    const auto prop = std::dynamic_pointer_cast<BaseProp>(entity);
    return prop ? prop->PropType() : PropType::None;
}

} // namespace

// Turns a hole into null, so the splits need a single test for an absent line.
Square* StripBomb33Action::Present(Square* square)
{
    return square && !square->IsNull() ? square : nullptr;
}

void StripBomb33Action::TakeProp(BasePropAction& owner, const std::shared_ptr<CoreEntity>& self,
    const std::shared_ptr<CoreEntity>& other, std::function<void()> onEndEvent)
{
    Square* centre = self ? self->square() : nullptr;
    const Field* field = centre ? centre->Field() : nullptr;
    if (!field) {
        if (onEndEvent)
            onEndEvent();
        return;
    }
    AudioManager::Instance().PlayOneShot("StripedPackageSound");
    ShakeAfterDelay(owner, Timings);
    const int x = centre->Col();
    const int y = centre->Row();
    Square* above = Present(field->GetSquare(x, y + 1));
    Square* below = Present(field->GetSquare(x, y - 1));
    Square* left = Present(field->GetSquare(x - 1, y));
    Square* right = Present(field->GetSquare(x + 1, y));

    // Rows must be split before columns, because the first line to take a square keeps it. With
    // the centre at column 4, row 4, a square at column 3, row 5 that the upper row has taken is
    // left out of the left column.
    _cacheTargets.clear();
    Lines lines;
    for (Square* row : { above, centre, below })
        lines.push_back(HorStripSplit(row));
    for (Square* column : { left, centre, right })
        lines.push_back(VerStripSplit(column));

    Square* partner = other ? other->square() : nullptr;
    const std::shared_ptr<EliminateInfo> request = NewPairStrikeRequest(centre, partner);
    const PropType moved = KindOf(self);
    // When the moved piece is the bomb, the rocket is the partner; otherwise the moved piece
    // counts as the rocket. A bomb moved onto a column rocket gives VerStrip, so the columns fire
    // first.
    const PropType rocketKind = moved == PropType::Bomb ? KindOf(other) : moved;
    Operation(owner, centre, lines, request, rocketKind, std::move(onEndEvent));
    self->DestorySelfFromSquare();
    // A partner square also proves that other is not null.
    if (partner)
        other->DestorySelfFromSquare();
    LayPairGrass(*request, centre, partner);
}

std::optional<StripedData> StripBomb33Action::HorStripSplit(Square* square)
{
    if (!square)
        return std::nullopt;
    std::vector<Square*> targets = StripRange::GetHorRange(*square);
    AddTarget(targets);
    return StripedData(square, HorStripAction::SplitList(square, targets));
}

std::optional<StripedData> StripBomb33Action::VerStripSplit(Square* square)
{
    if (!square)
        return std::nullopt;
    std::vector<Square*> targets = StripRange::GetVerRange(*square);
    AddTarget(targets);
    return StripedData(square, VerStripAction::SplitList(square, targets));
}

void StripBomb33Action::AddTarget(std::vector<Square*>& squares)
{
    // The test records squares while it filters, so a square repeated within one list is dropped
    // too.
    std::erase_if(squares, [this](const Square* square) {
        if (std::find(_cacheTargets.begin(), _cacheTargets.end(), square->ID()) != _cacheTargets.end())
            return true;
        _cacheTargets.push_back(square->ID());
        return false;
    });
}

std::vector<StripedData> StripBomb33Action::GetRange(
    const Lines& lines, DrillDirection first, DrillDirection second)
{
    std::vector<StripedData> range;
    for (const std::optional<StripedData>& line : lines)
        if (line && HasDirection(*line, first, second))
            range.push_back(*line);
    return range;
}

float StripBomb33Action::ExecuteEffect(BasePropAction& owner, const std::vector<StripedData>& lines,
    float genRocketDelay, const std::shared_ptr<EliminateInfo>& request)
{
    // The lines fire side by side, so the longest duration counts and not the sum: 0.8, 1.0 and
    // 0.9 give 1.0. An empty wave gives 0.
    float longest = 0.f;
    for (const StripedData& line : lines)
        longest = std::max(longest,
            StripedDrill::ExecuteEffect(
                owner, {}, line.center, line, request, genRocketDelay, "xiaochu_zuantou_dange"));
    return longest;
}

void StripBomb33Action::SetBlocker(const std::vector<StripedData>& lines, bool isLock)
{
    for (const StripedData& line : lines)
        StripAction::SetBlocker(line, isLock);
}

void StripBomb33Action::Operation(BasePropAction& owner, Square* centre, const Lines& lines,
    const std::shared_ptr<EliminateInfo>& request, PropType rocketKind, std::function<void()> onEndEvent)
{
    // Every kind but VerStrip, None included, starts with the rows.
    const bool rows = rocketKind != PropType::VerStrip;
    const std::vector<StripedData> rowLines
        = GetRange(lines, DrillDirection::Hor_Left, DrillDirection::Hor_Right);
    const std::vector<StripedData> columnLines
        = GetRange(lines, DrillDirection::Ver_Up, DrillDirection::Ver_Down);
    const std::vector<StripedData>& wave1 = rows ? rowLines : columnLines;
    const std::vector<StripedData>& wave2 = rows ? columnLines : rowLines;
    const std::string firstBurst = rows ? "xiaochu_shizizhadan_hengbao" : "xiaochu_shizizhadan_shubao";
    const std::string secondBurst = rows ? "xiaochu_shizizhadan_shubao" : "xiaochu_shizizhadan_hengbao";

    SetBlocker(wave1, true);
    SetBlocker(wave2, true);
    centre->SetBlocker(true);
    const StripedHorVer33AnimationData& timings = Timings();
    const Engine::Vector3 at = centre->GetPosition();
    // The bursts and waves are all timed from this call. With delay1 to delay4 at 0.1, 0.2, 0.3
    // and 0.4, the first burst shows at 0.1, the first wave fires at 0.3, the second burst shows
    // at 0.7 and the second wave fires at 1.0.
    owner.DelayToDo(timings.delay1,
        [firstBurst, at] { ShowEffectAt(firstBurst, MatchGlobalData::LAYERMASK_ITEM, kBurstOrder, at); });
    owner.DelayToDo(2.f * timings.delay1 + timings.delay2 + timings.delay3,
        [secondBurst, at] { ShowEffectAt(secondBurst, MatchGlobalData::LAYERMASK_ITEM, kBurstOrder, at); });
    owner.DelayToDo(timings.triggerAudioDelay, [] { AudioManager::Instance().PlayOneShot("LineBombCombo"); });
    BasePropAction* holder = &owner;
    // wave1 refers to a local vector, but the capture copies the vector itself, so it is still
    // valid when the step runs. The combo step is sent in this wave only, once for the whole
    // strike.
    owner.DelayToDo(timings.delay1 + timings.delay2, [holder, wave1, request] {
        CastOneTimesEliminateCombo(*request);
        ExecuteEffect(*holder, wave1, Timings().gentRocketDelay1, request);
    });
    owner.DelayToDo(timings.delay1 + timings.delay2 + timings.delay3 + timings.delay4,
        [holder, wave2, request, centre, onEndEvent = std::move(onEndEvent)] {
            // The end waits for the second wave's duration only; the first wave's result is not
            // used.
            const float duration = ExecuteEffect(*holder, wave2, Timings().gentRocketDelay2, request);
            holder->DelayToDo(duration, [centre, onEndEvent] {
                centre->SetBlocker(false);
                if (onEndEvent)
                    onEndEvent();
            });
        });
}

} // namespace MatchCore
