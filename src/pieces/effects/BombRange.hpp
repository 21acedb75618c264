#pragma once

#include "board/data/Vector2Int.hpp"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace MatchCore {

class CoreEntity;
class Square;

// The rings of squares around a bomb, as offsets from its square (x column, y row, y upward).
// Ring k holds the cells just outside ring k - 1; rings 1 and 2 together are the 5 x 5 block
// without its corners. The single bomb strikes rings 1 and 2 and pushes ring 3; the two-bomb
// blast uses all five.
class BombRange final {
public:
    BombRange() = delete;

    static const std::array<Vector2Int, 8> SingleCircle1;
    static const std::array<Vector2Int, 12> SingleCircle2;
    static const std::array<Vector2Int, 16> SinglePushRange;
    static const std::array<Vector2Int, 20> _multiplePushRange4;
    static const std::array<Vector2Int, 24> _multiplePushRange5;

    // The squares of the entity's board at its square plus each offset, in table order; offsets
    // off the board or on a hole are skipped. Empty when the entity stands on no square.
    static std::vector<Square*> GetCircleRange(const CoreEntity& bomb, std::span<const Vector2Int> offsets);
    static std::vector<Square*> GetSingleCircle1Range(const CoreEntity& bomb);
    static std::vector<Square*> GetSingleCircle2Range(const CoreEntity& bomb);
    static std::vector<Square*> GetSingleCircle3Range(const CoreEntity& bomb);
    static std::vector<Square*> GetMultipleCircle1Range(const CoreEntity& bomb);
    static std::vector<Square*> GetMultipleCircle2Range(const CoreEntity& bomb);
    static std::vector<Square*> GetMultipleCircle3Range(const CoreEntity& bomb);
    static std::vector<Square*> GetMultipleCircle4Range(const CoreEntity& bomb);
    static std::vector<Square*> GetMultipleCircle5Range(const CoreEntity& bomb);
};

} // namespace MatchCore
