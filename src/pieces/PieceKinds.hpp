#pragma once

namespace MatchCore {

// Makes this library's behaviour reachable from the board for the current Runtime: the six
// coloured pieces ("MatchCore.RedFairy" ...) and the five power-ups ("MatchCore.BombProp" ...) in
// the entity kind registry, and the match-shape rule and the two match resolutions in the
// combine rules, the power-ups' effects (with the child planes' template components), and the
// booster kinds. Called once per Runtime at start-up, before
// any level is built; a second call logs the kinds as registered already and changes nothing else.
void RegisterPieceKinds();

} // namespace MatchCore
