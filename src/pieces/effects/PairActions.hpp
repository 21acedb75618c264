#pragma once

#include "pieces/effects/BasePropAction.hpp"

namespace MatchCore {

// The effect of two airplanes swapped together, until that pair has a combined effect of its
// own: both power-ups fire their single effects, the firing one first,
// each with a request of its own; the partner is shown again first, whole and on its square. The
// one-entity form does nothing.
class SeparateFiringPairAction : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;
};

class AirPlane_AirPlaneAction final : public SeparateFiringPairAction { };

} // namespace MatchCore
