#pragma once

#include "engine/core/Math.hpp"
#include "pieces/effects/BasePropAction.hpp"

#include <vector>

namespace MatchCore {

class Square;

// Two rainbows: after a charge-up, a wave from the partner's square pushes and strikes every
// square of the board but the two rainbows' own, and every edge wall of the board, each when the
// wave reaches it. It sends no combo step.
class Rainbow_RainbowAction final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    // `self` is the moved rainbow, `other` its partner; the incoming request is not used.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& eliminateInfo,
        const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other) override;

    // Schedules the wave from `centre` (its scene position `centrePosition`) over `targets` and
    // the walls of the centre's board; returns when the last strike is due (0 with nothing to
    // strike).
    float PushDestory(const std::shared_ptr<EliminateInfo>& request, Square* centre,
        Engine::Vector3 centrePosition, const std::vector<Square*>& targets);

private:
    void GenRainbowEffect(Square* selfSquare, Engine::Vector3 selfPosition);
};

} // namespace MatchCore
