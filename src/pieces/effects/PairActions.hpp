#pragma once

#include "pieces/effects/BasePropAction.hpp"

namespace MatchCore {

// The effect of two power-ups swapped together, until each pair has a combined effect of its own:
// both power-ups fire their single effects, the firing one first, each with a request of its own;
// the partner is shown again first, whole and on its square. The one-entity form does nothing.
class SeparateFiringPairAction : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class Bomb_BombAction final : public SeparateFiringPairAction { };
class Strip_BombAction final : public SeparateFiringPairAction { };
class Strip_StripAction final : public SeparateFiringPairAction { };
class AirPlane_AirPlaneAction final : public SeparateFiringPairAction { };
class Rainbow_RainbowAction final : public SeparateFiringPairAction { };

} // namespace MatchCore
