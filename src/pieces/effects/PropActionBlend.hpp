#pragma once

#include "board/data/PropType.hpp"

#include <memory>

namespace MatchCore {

class BasePropAction;
class CoreEntity;

// The pair dispatch: the new effect object that handles a power-up of kind `firing` (None for a
// power-up of no known kind) fired together with `other`. A missing or non-power-up partner gives
// the kind's own no-partner effect; none for a partner power-up outside kinds 1 to 5.
std::shared_ptr<BasePropAction> BlendPropAction(PropType firing, const std::shared_ptr<CoreEntity>& other);

} // namespace MatchCore
