#include "pieces/effects/Strip_BombAction.hpp"

namespace MatchCore {

void Strip_BombAction::ExecuteAction(const std::shared_ptr<EliminateInfo>&,
    const std::shared_ptr<CoreEntity>& self, const std::shared_ptr<CoreEntity>& other)
{
    ActionStart();
    strike_.TakeProp(*this, self, other, FinishCallback());
}

} // namespace MatchCore
