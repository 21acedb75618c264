#pragma once

#include "board/data/Vector2Int.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace MatchCore {

class CoreEntity;
class Moveable;
class Square;

// The fall search of one square and what it keeps between steps: the fall paths passing through
// the square, the entity whose path ends here, its two upstream diagonals and its visited marks.
// Once per physics step the square runs FindFalling and pulls in at most one entity: from its
// spawn point, through its teleport, straight from upstream, or diagonally. Owned by its square;
// every square it reads belongs to the same board. Main thread only.
class FallSearch final {
public:
    explicit FallSearch(Square& square);
    FallSearch(const FallSearch&) = delete;
    FallSearch& operator=(const FallSearch&) = delete;

    // Computes the upstream diagonals from the square's fall direction; called once the square
    // knows its place and direction.
    void Init();

    // The per-step search; nothing unless the game state lets entities fall.
    void FindFalling();

    // The middle entity may leave `source` straight toward its next square.
    static bool EntityCanFall(const Square& source);
    // The middle entity of the teleport entrance `entrance` may pass through now.
    static bool EntityCanTeleport(const Square& entrance);
    // Will something still arrive at `square` straight down its chain? Uses this square's visited
    // marks: a square already looked at since this square's last search answers false.
    bool IsViableOfFallOut(const Square* square);
    // Can one of this square's upstream diagonals still supply it (an entity there, or one coming)?
    bool IsViableOfNearFallOut();
    // Walking downstream from `near`, is there an empty square its entity could still fall into?
    // The walk stops (logged once) after as many squares as the board has.
    bool IsViableOfNextFallOut(const Square& near);
    // `near` holds an entity that could pass diagonally into this square, walls allowing.
    bool CheckNearEntity(const Square* near) const;
    // `near`'s entity may be taken diagonally: it can fall, and it has nowhere to go straight.
    bool IsViableOfGetNearEntity(const Square& near);
    // The square in that upstream diagonal direction of the fall frame, or none.
    Square* GetNearEmptySquaresTopLeft() const;
    Square* GetNearEmptySquaresTopRight() const;

    // Fall paths: a Moveable registers once while its path passes through or ends here.
    void OnAddToPath(Moveable* moveable);
    void OnRemoveFormPath(Moveable* moveable);
    int moveablesCount() const { return static_cast<int>(moveables_.size()); }
    bool IsPathed() const { return !moveables_.empty(); }
    // The entity whose fall path currently ends here; none when none does or it is gone.
    std::shared_ptr<CoreEntity> willEnterCoreEntity() const { return willEnterCoreEntity_.lock(); }
    void SetWillEnterCoreEntity(const std::shared_ptr<CoreEntity>& entity) { willEnterCoreEntity_ = entity; }
    // Forgets the paths and the marks (the level is left).
    void Clear();

private:
    void PullFromGenerator();
    // True when the teleport applied (whether or not an entity came through).
    bool PullThroughTeleport();
    void ClearVisited();
    // Marks `square`; false when it already was.
    bool Visit(const Square& square);

    Square& square_;
    std::vector<Moveable*> moveables_; // the Moveables outlive their registration
    std::weak_ptr<CoreEntity> willEnterCoreEntity_;
    Vector2Int _lookingDirectionTopLeft { -1, 1 };
    Vector2Int _lookingDirectionTopRight { 1, 1 };
    // One bit per cell of the board, set when the cell was visited since the last ClearVisited.
    std::vector<std::uint64_t> visited_;
    bool walkBoundLogged_ = false;
};

} // namespace MatchCore
