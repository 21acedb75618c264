#pragma once

namespace MatchCore {

// Registers the booster kinds with the booster factory (ItemRegistry) of the current Runtime: the
// four pre-level boosters and the hammer, dynamite, glove and soap.
void RegisterBoosterKinds();

} // namespace MatchCore
