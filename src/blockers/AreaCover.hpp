#pragma once

#include "board/data/Vector2Int.hpp"

#include <string_view>
#include <vector>

namespace MatchCore {

class BaseBlock;
class Square;

// Lays a blocker over a rectangle of `size` squares, columns to the right and rows downwards from
// its own square: every covered square but its own holds the blocker in its layer, and its "Tween"
// child is centred on the rectangle. A rectangle that is empty, leaves the board or covers a hole
// or another entity's place is logged (naming `kind`) and shrunk to the blocker's own square, and
// `size` becomes 1 x 1. Returns the covered squares, its own first.
std::vector<Square*> CoverRectangle(BaseBlock& block, Vector2Int& size, std::string_view kind);

} // namespace MatchCore
