#include "pieces/combine/EliminateCombineBaseAction.hpp"

#include "board/combine/Combine.hpp"
#include "board/data/Direction.hpp"
#include "board/eliminate/CombineEliminate.hpp"
#include "board/eliminate/EliminateInfo.hpp"
#include "board/entity/BaseFairy.hpp"
#include "board/entity/BasePart.hpp"
#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "engine/bus/MessageBus.hpp"
#include "frame/events/Native/GameEvent.hpp"

#include <algorithm>

namespace MatchCore {

bool EliminateCombineBaseAction::CheckMotionless()
{
    return !_isPlaying;
}

void EliminateCombineBaseAction::StartAction(
    const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info)
{
    _isPlaying = true;
    combine_ = combine;
    eliminateInfo_ = info;
    squareList.clear();
    if (combine_)
        for (const std::shared_ptr<BaseFairy>& fairy : combine_->Fairies)
            if (Square* square = fairy ? fairy->square() : nullptr)
                squareList.push_back(square);
    fairyCount = static_cast<int>(squareList.size());
    for (Square* square : squareList)
        square->SetBlocker(true);
    BoardContext::Instance().AddFieldListener(shared_from_this());
    Engine::MessageBus::Instance().Broadcast(
        Native::GameEvent::CastOneTimesEliminateCombo, info ? info->DestroyType : DestroyType::Normal);
}

void EliminateCombineBaseAction::FinshAction()
{
    // The listener list may hold the last reference.
    const std::shared_ptr<EliminateCombineBaseAction> self = shared_from_this();
    _isPlaying = false;
    for (Square* square : squareList)
        square->SetBlocker(false);
    BoardContext::Instance().RemoveFieldListener(*this);
}

void EliminateCombineBaseAction::BreakPathBlocker(const std::shared_ptr<EliminateInfo>& info)
{
    std::vector<std::shared_ptr<BasePart>> walls;
    for (const Square* square : squareList) {
        if (square->HasChain())
            continue;
        for (const std::shared_ptr<BasePart>& wall : square->GetAroundBaseParts())
            if (wall && std::find(walls.begin(), walls.end(), wall) == walls.end())
                walls.push_back(wall);
    }
    for (const std::shared_ptr<BasePart>& wall : walls)
        wall->TryDestory(static_cast<Direction>(wall->RelativeLocation()), info);
}

void EliminateCombineBaseAction::OnEliminateFinish(Eliminate::BaseEliminate&)
{
    if (--fairyCount <= 0)
        BreakPathBlocker(eliminateInfo_);
}

void EliminateCombineBaseAction::EliminateSquare(Square* square)
{
    eliminateInfo_->CombieInfo = combine_->GetOneEliminateCombineArgs(square);
    auto elimination = std::make_shared<Eliminate::CombineEliminate>(
        squareList, square, square->AirPlanePropEntity(), eliminateInfo_);
    elimination->OnEliminateFinish
        = [self = shared_from_this()](Eliminate::BaseEliminate& ended) { self->OnEliminateFinish(ended); };
    square->Eliminate(elimination);
    eliminateInfo_->IsHandleByFireWork = true;
}

} // namespace MatchCore
