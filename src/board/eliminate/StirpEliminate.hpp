#pragma once

#include "board/eliminate/BaseEliminate.hpp"
#include "board/entity/DrillDirection.hpp"

namespace MatchCore::Eliminate {

// The elimination of one square of a rocket line. At once the square's middle entity is pushed
// back from the rocket's square and the two neighbours across the line are pushed aside; the
// strike itself comes the rocket's destroy delay later (game seconds): grass follows the rocket
// once it has passed grass, the rocket's lock on the square is released, then the plain strike.
class StirpEliminate final : public BaseEliminate {
public:
    StirpEliminate(Square* stripOriginaSquare, bool beObstruct, MatchCore::DrillDirection drillDirection,
        Square* square, std::shared_ptr<CoreEntity> airPlanePropEntity,
        std::shared_ptr<EliminateInfo> eliminateInfo);

    void Eliminate() override;

    Square* stripOriginaSquare() const { return stripOriginaSquare_; }
    bool beObstruct() const { return beObstruct_; }
    MatchCore::DrillDirection drillDirection() const { return drillDirection_; }

private:
    Square* stripOriginaSquare_;
    bool beObstruct_;
    MatchCore::DrillDirection drillDirection_;
};

} // namespace MatchCore::Eliminate
