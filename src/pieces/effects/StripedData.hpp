#pragma once

#include "board/data/Direction.hpp"
#include "board/data/RelativeLocation.hpp"
#include "board/data/Vector2Int.hpp"
#include "board/entity/DrillDirection.hpp"

#include <memory>
#include <vector>

namespace MatchCore {

class BasePart;
class EliminateInfo;
class Square;

// One edge wall to strike later, kept by the square that placed it and its side, so that the wall
// then standing there is struck; an empty entry has no square.
struct StripBasePartData {
    StripBasePartData() = default;
    StripBasePartData(Square* wallSquare, RelativeLocation side)
        : relativeLocation(side)
        , square(wallSquare)
    {
    }
    // The entry of `wall`; empty for none.
    static StripBasePartData Of(const std::shared_ptr<BasePart>& wall);
    // Strikes the wall now standing at the entry with `direction` and `request`; nothing for an
    // empty entry or a wall already gone.
    void Strike(Direction direction, const std::shared_ptr<EliminateInfo>& request) const;

    RelativeLocation relativeLocation = RelativeLocation::Down;
    Square* square = nullptr;
};

// The unit grid step of a rocket direction: up (0, 1), down (0, -1), left (-1, 0), right (1, 0).
Vector2Int DrillStep(DrillDirection dir);

// One rocket direction: its targets from the centre outward, up to and including the first square
// that obstructs rockets, and the walls along the path: entry 0 between the centre and the first
// target, entry i + 1 beyond target i.
struct StripedSubData {
    StripedSubData(DrillDirection direction, const std::vector<Square*>& squares, Square* centre);

    DrillDirection dir;
    std::vector<Square*> targets;
    std::vector<StripBasePartData> stripBasePartDataList;
    Square* center;
};

// One rocket strike from `center`, one entry per direction.
struct StripedData {
    StripedData(Square* centre, std::vector<StripedSubData> subDatas)
        : center(centre)
        , stripedSubDatas(std::move(subDatas))
    {
    }
    // Every target of every direction.
    std::vector<Square*> AllTargets() const;

    Square* center;
    std::vector<StripedSubData> stripedSubDatas;
};

// The squares of a square's row or column on its board, one per column (row), holes included,
// the square itself left out.
class StripRange final {
public:
    StripRange() = delete;
    static std::vector<Square*> GetHorRange(const Square& square);
    static std::vector<Square*> GetVerRange(const Square& square);
};

} // namespace MatchCore
