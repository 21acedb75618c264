#pragma once

#include "board/generator/SquareMarker.hpp"

namespace MatchCore {

class Square;

// The exit arrow of a collector square ("ExitArrow" 0.6 units downstream, turned with the fall
// direction). Owned by its square; main thread only.
class ExitArrow final {
public:
    // Takes and places the arrow.
    explicit ExitArrow(Square& square);
    ExitArrow(const ExitArrow&) = delete;
    ExitArrow& operator=(const ExitArrow&) = delete;

    Square& square() const { return *square_; }
    const SquareMarker& effectObj() const { return effectObj_; }

    void SetActive(bool active) { effectObj_.SetActive(active); }
    void PlayShowAnim() { effectObj_.PlayAnim("show"); }
    void PlayHideAnim() { effectObj_.PlayAnim("hide"); }
    // Hands the arrow back to its pool.
    void Release() { effectObj_.Release(); }

private:
    Square* square_;
    SquareMarker effectObj_;
};

} // namespace MatchCore
