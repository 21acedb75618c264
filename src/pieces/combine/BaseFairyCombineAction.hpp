#pragma once

#include "board/data/LevelTargetType.hpp"
#include "engine/routine/Routine.hpp"
#include "pieces/combine/EliminateCombineBaseAction.hpp"

namespace MatchCore {

// Removes a match that makes a power-up: every square is struck in the same step, the piece on
// the power-up square turning into the power-up and the others merging and dying; trails fly
// from the other squares to the power-up square, and while playing the group's pieces count
// toward their colour's goal one by one from there. Timings from the level's
// blendPropAnimationData, read when needed.
class BaseFairyCombineAction final : public EliminateCombineBaseAction {
public:
    // The base start, then the sequence as a scheduler routine and the sound "Match3GoalComplete".
    void StartAction(
        const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info) override;

private:
    static Engine::Routine CombineRoutine(std::shared_ptr<BaseFairyCombineAction> self);
    // One count toward `kind` from `target` per piece of the group while that goal stays open,
    // doTargetInterval game seconds apart.
    static Engine::Routine DoTargetRoutine(
        std::shared_ptr<BaseFairyCombineAction> self, LevelTargetType kind, Square* target);
};

} // namespace MatchCore
