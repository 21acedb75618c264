#pragma once

#include "board/data/Vector2Int.hpp"

#include <vector>

namespace MatchCore {

class Square;

// The square locks one booster holds. Each lock is released once: by Release, or when the holder
// is dropped unreleased (its routine or move was killed), then only on a square still standing on
// the board in play, so a cleared level is never touched. Main thread only.
class SquareLocks final {
public:
    SquareLocks() = default;
    SquareLocks(const SquareLocks&) = delete;
    SquareLocks& operator=(const SquareLocks&) = delete;
    ~SquareLocks();

    // Takes one lock on `square` (none: nothing).
    void Lock(Square* square);
    // Gives back the lock taken on `square`, if this holder has one there.
    void Release(const Square* square);
    void ReleaseAll();

private:
    struct Held {
        Vector2Int position;
        int id = 0;
    };
    static Square* Find(const Held& held);

    std::vector<Held> held_;
};

} // namespace MatchCore
