#pragma once

// Helpers shared by the files of Square: the four sides in the side table's order, and a layer's
// entity as a blocker.

#include "board/data/RelativeLocation.hpp"
#include "board/data/Vector2Int.hpp"
#include "board/entity/BaseBlock.hpp"

#include <array>
#include <cstddef>
#include <memory>

namespace MatchCore::SquareDetail {

// Side table slots, in the order the getters list the sides.
inline constexpr std::array<RelativeLocation, 4> kSides { RelativeLocation::Up, RelativeLocation::Down,
    RelativeLocation::Left, RelativeLocation::Right };

inline std::size_t SideSlot(RelativeLocation side)
{
    switch (side) {
    case RelativeLocation::Up:
        return 0;
    case RelativeLocation::Down:
        return 1;
    case RelativeLocation::Left:
        return 2;
    case RelativeLocation::Right:
        return 3;
    }
    return 0;
}

inline Vector2Int SideStep(RelativeLocation side)
{
    switch (side) {
    case RelativeLocation::Up:
        return { 0, 1 };
    case RelativeLocation::Down:
        return { 0, -1 };
    case RelativeLocation::Left:
        return { -1, 0 };
    case RelativeLocation::Right:
        return { 1, 0 };
    }
    return {};
}

inline RelativeLocation Opposite(RelativeLocation side)
{
    switch (side) {
    case RelativeLocation::Up:
        return RelativeLocation::Down;
    case RelativeLocation::Down:
        return RelativeLocation::Up;
    case RelativeLocation::Left:
        return RelativeLocation::Right;
    case RelativeLocation::Right:
        return RelativeLocation::Left;
    }
    return side;
}

inline std::shared_ptr<BaseBlock> AsBlock(const std::shared_ptr<CoreEntity>& entity)
{
    return std::dynamic_pointer_cast<BaseBlock>(entity);
}

} // namespace MatchCore::SquareDetail
