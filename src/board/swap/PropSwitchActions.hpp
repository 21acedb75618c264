#pragma once

#include "board/data/PropType.hpp"

#include <memory>

namespace MatchCore {

class BaseSwitchAction;

// The swap action of a moving power-up of kind `moving` against a power-up of kind `partner`:
// the special effect for equal ranks and for bombs with rockets, a cover where one outranks the
// other (rainbow above airplane above bomb and rockets), the two-rainbow swap; none for a kind
// outside 1 to 5.
std::shared_ptr<BaseSwitchAction> CreatePropSwitchAction(PropType moving, PropType partner);

} // namespace MatchCore
