#pragma once

#include "board/data/Vector2Int.hpp"

namespace MatchCore::Data {

// Settings of a cotton-candy blocker: its size in squares, look and rotation.
struct CottonCandyEntityData {
    Vector2Int Size;
    int Style = 0;
    bool IsRotate = false;
};
ENGINE_JSON_RECORD(CottonCandyEntityData, Size, Style, IsRotate)

} // namespace MatchCore::Data
