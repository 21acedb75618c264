#pragma once

#include "board/data/Vector2Int.hpp"

#include <array>
#include <vector>

namespace MatchCore {

class CoreEntity;
class Field;
class Square;

// The airplane's squares: its blast and push rings (offsets in columns and rows, row growing
// upward, from a centre square) and the child planes' choice of target, which prefers the level's
// open goals. A plane reserves its target from the moment it picks it until it strikes it, so
// that two planes in flight never pick one square; clearing a level drops every reservation.
// Main thread only.
class AirPlaneRange final {
public:
    AirPlaneRange() = delete;

    static const std::array<Vector2Int, 4> destoryRange1;
    static const std::array<Vector2Int, 8> pushRange1;
    static const std::array<Vector2Int, 8> destoryRange3;
    static const std::array<Vector2Int, 16> pushRange3;

    // The squares of the board in play at the centre plus each offset, in table order, without
    // cells off the board and holes; empty without a board or a square.
    static std::vector<Square*> GetDestoryRange1(const CoreEntity& entity);
    static std::vector<Square*> GetDestoryRange1(const Square& square);
    static std::vector<Square*> GetPushRange1(const CoreEntity& entity);
    static std::vector<Square*> GetPushRange1(const Square& square);
    static std::vector<Square*> GetDestoryRange3(const CoreEntity& entity);
    static std::vector<Square*> GetDestoryRange3(const Square& square);
    static std::vector<Square*> GetPushRange3(const CoreEntity& entity);
    static std::vector<Square*> GetPushRange3(const Square& square);

    // A child plane's target from `source` (a single airplane's plane with `isSingle`, one of the
    // two-airplane effect's otherwise): the open goals' squares first, away from the source's near
    // squares when it can, then the fallback chain down to any square; drawn from the level's
    // random source among the chosen list. Null when every square of the board is reserved or
    // there is no board.
    static Square* FindChildTarget(Square* source, bool isSingle);
    // Reserves the square (once); releases it.
    static void AddTarget(Square* square);
    static void RemoveTarget(Square* square);
    static bool IsReserved(const Square* square);
    static std::size_t ReservedCount();
    // Drops every reservation (the level is cleared).
    static void ClearTargets();
    // Adds the square unless it is reserved or already in the list.
    static void InsertList(std::vector<Square*>& list, Square* square);
    static void InsertList(std::vector<Square*>& list, const std::vector<Square*>& squares);
    // One entry drawn from the level's random source; null for an empty list (nothing is drawn).
    static Square* GetRandomSquare(const std::vector<Square*>& list);

private:
    template <std::size_t N>
    static std::vector<Square*> SquaresAround(const Square* centre, const std::array<Vector2Int, N>& offsets);
};

} // namespace MatchCore
