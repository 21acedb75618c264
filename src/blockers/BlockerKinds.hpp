#pragma once

namespace MatchCore {

// Makes the blocker kinds ("MatchCore.BoxBlock" ...) and the edge walls ("MatchCore.CrossPlankPart",
// "MatchCore.CrossRopePart") reachable from the board's kind registry for the current Runtime.
// Called once per Runtime at start-up, after the piece kinds; a second call logs the kinds as
// registered already and changes nothing else.
void RegisterBlockerKinds();

} // namespace MatchCore
