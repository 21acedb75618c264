#pragma once

#include "engine/routine/Routine.hpp"
#include "pieces/combine/EliminateCombineBaseAction.hpp"

namespace MatchCore {

// Removes a plain match piece by piece: column by column from the left, each column from its top
// piece down, eliminateInterval game seconds apart, then waits eliminateTime before it finishes.
class BaseFairyEliminateAction final : public EliminateCombineBaseAction {
public:
    // Reads both waits from the level's timings.
    BaseFairyEliminateAction();

    // The base start, the sound "ElementMatch_comp", then the sequence as a scheduler routine.
    void StartAction(
        const std::shared_ptr<Combine>& combine, const std::shared_ptr<EliminateInfo>& info) override;

private:
    static Engine::Routine EliminateRoutine(std::shared_ptr<BaseFairyEliminateAction> self);

    float _waitInterval = 0.f; // game seconds between two pieces
    float _waitDieAniDuration = 0.f; // game seconds after the last piece
};

} // namespace MatchCore
