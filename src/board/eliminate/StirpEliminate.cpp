#include "board/eliminate/StirpEliminate.hpp"

#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "frame/runtime/CoroutineManager.hpp"

namespace MatchCore::Eliminate {

StirpEliminate::StirpEliminate(Square* stripOriginaSquare, bool beObstruct,
    MatchCore::DrillDirection drillDirection, Square* square, std::shared_ptr<CoreEntity> airPlanePropEntity,
    std::shared_ptr<EliminateInfo> eliminateInfo)
    : BaseEliminate(square, std::move(airPlanePropEntity), std::move(eliminateInfo))
    , stripOriginaSquare_(stripOriginaSquare)
    , beObstruct_(beObstruct)
    , drillDirection_(drillDirection)
{
}

void StirpEliminate::Eliminate()
{
    const StripedAnimationData& timing = BoardContext::Instance().GameAnimationData().stripedAnimationData;
    const auto self = std::static_pointer_cast<StirpEliminate>(shared_from_this());
    CoroutineManager::DelayToDo(timing.destoryDelay, [self] {
        Square* square = self->square();
        const std::shared_ptr<EliminateInfo>& info = self->eliminateInfo();
        info->IsSpread = info->IsSpread || square->CanSpreadGrassToOther();
        square->SetBlocker(false);
        self->BaseEliminate::Eliminate();
    });

    const Engine::Vector3 origin3
        = stripOriginaSquare_ ? stripOriginaSquare_->GetPosition() : square()->GetPosition();
    const Engine::Vector2 origin { origin3.x, origin3.y };
    square()->StripBoomMove(origin, -timing.powerMiddle);
    Square* sides[2] {};
    switch (drillDirection_) {
    case MatchCore::DrillDirection::Ver_Up:
    case MatchCore::DrillDirection::Ver_Down:
        sides[0] = square()->GetNeighborLeft();
        sides[1] = square()->GetNeighborRight();
        break;
    case MatchCore::DrillDirection::Hor_Left:
    case MatchCore::DrillDirection::Hor_Right:
        sides[0] = square()->GetNeighborBottom();
        sides[1] = square()->GetNeighborTop();
        break;
    }
    for (Square* side : sides)
        if (side && side->HasMiddleEntity() && !side->IsBlocking())
            side->StripBoomMove(origin, timing.powerSides);
}

} // namespace MatchCore::Eliminate
