#pragma once

#include "pieces/effects/BasePropAction.hpp"

namespace MatchCore {

struct StripedData;

// Two rockets of any directions: four rockets from the square the moved rocket landed on, along
// its whole row and column, each up to the first square that stops rockets.
class Strip_StripAction final : public BasePropAction {
public:
    void ExecuteAction(const std::shared_ptr<EliminateInfo>&, const std::shared_ptr<CoreEntity>&) override { }
    // `self` is the moved rocket, `other` its partner; the incoming request is not used.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;

private:
    // Locks, removes both rockets, the sound, one combo step and the rockets; unlocks the centre
    // and the partner's square and ends when the strike's duration has passed.
    void Operation(const std::shared_ptr<EliminateInfo>& request, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other, const StripedData& data);
};

} // namespace MatchCore
