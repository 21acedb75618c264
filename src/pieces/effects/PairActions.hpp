#pragma once

#include "pieces/effects/BasePropAction.hpp"

namespace MatchCore {

// The effect of an airplane swapped with a bomb, a rocket or an airplane, until those pairs have
// combined effects of their own: both power-ups fire their single effects, the firing one first,
// each with a request of its own; the partner is shown again first, whole and on its square. The
// one-entity form does nothing.
class SeparateFiringPairAction : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class AirPlane_AirPlaneAction final : public SeparateFiringPairAction { };
class Bomb_AirPlaneAction final : public SeparateFiringPairAction { };
class Strip_AirPlaneAction final : public SeparateFiringPairAction { };
class AirPlane_BombAction final : public SeparateFiringPairAction { };
class AirPlane_StripAction final : public SeparateFiringPairAction { };

} // namespace MatchCore
