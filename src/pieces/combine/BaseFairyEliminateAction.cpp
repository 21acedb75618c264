#include "pieces/combine/BaseFairyEliminateAction.hpp"

#include "board/entity/BoardContext.hpp"
#include "board/field/Square.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "frame/audio/AudioManager.hpp"
#include "frame/runtime/CoroutineManager.hpp"

#include <algorithm>

namespace MatchCore {

BaseFairyEliminateAction::BaseFairyEliminateAction()
{
    const EliminateFairyAnimationData& timing
        = BoardContext::Instance().GameAnimationData().eliminateFairyAnimationData;
    _waitInterval = timing.eliminateInterval;
    _waitDieAniDuration = timing.eliminateTime;
}

void BaseFairyEliminateAction::StartAction(
    const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info)
{
    EliminateCombineBaseAction::StartAction(combine, info);
    AudioManager::Instance().PlayOneShot("ElementMatch_comp");
    CoroutineManager::StartCoroutineHandleSafe(
        EliminateRoutine(std::static_pointer_cast<BaseFairyEliminateAction>(shared_from_this())));
}

Engine::Routine BaseFairyEliminateAction::EliminateRoutine(std::shared_ptr<BaseFairyEliminateAction> self)
{
    // Left to right, and down each column; no two pieces share a square, so the order is total.
    std::vector<Square*> order = self->SquareList();
    std::stable_sort(order.begin(), order.end(), [](const Square* a, const Square* b) {
        return a->Col() != b->Col() ? a->Col() < b->Col() : a->Row() > b->Row();
    });
    for (Square* square : order) {
        self->EliminateSquare(square);
        auto interval = Engine::WaitForSeconds(self->_waitInterval);
        co_await interval;
    }
    auto dying = Engine::WaitForSeconds(self->_waitDieAniDuration);
    co_await dying;
    self->FinshAction();
}

} // namespace MatchCore
