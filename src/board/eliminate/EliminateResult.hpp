#pragma once

#include "board/entity/DestroyResult.hpp"

namespace MatchCore {

// What one square's elimination destroyed, and whether the strike stopped there. Made fresh for
// each struck square.
class EliminateResult final {
public:
    void DestroyFairy() { _destroyFairy = true; }
    void DestroyProp() { _destroyProp = true; }
    void DestroyBlock() { _destroyBlock = true; }
    void SetBreak(bool isBreaker) { IsBreaker = isBreaker; }

    // True when something this result destroyed is named in `flags`: a piece and Fairy, a
    // power-up and Props, or a blocker and Block.
    bool CheckDestroyResult(DestroyResult flags) const
    {
        return (_destroyFairy && HasFlag(flags, DestroyResult::Fairy))
            || (_destroyProp && HasFlag(flags, DestroyResult::Props))
            || (_destroyBlock && HasFlag(flags, DestroyResult::Block));
    }

    bool IsBreaker = false; // the layers below are not struck
    bool CanNearEliminate = true; // the neighbours get their near strike

private:
    bool _destroyFairy = false;
    bool _destroyProp = false;
    bool _destroyBlock = false;
};

} // namespace MatchCore
