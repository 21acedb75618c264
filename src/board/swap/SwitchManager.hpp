#pragma once

#include "board/data/RelativeLocation.hpp"
#include "frame/runtime/Singleton.hpp"

#include <memory>
#include <vector>

namespace MatchCore {

class CoreEntity;
class Square;

// Decides whether a swap may start, hands it to the moving entity (ISwitchable), and decides
// whether a finished swap counts as a move or goes back; fires a power-up on a double tap. A
// service of the current Runtime; main thread only. Refused swaps and taps never raise errors:
// they are silent or forbidden (the sound "not_allow" and a shake), and cost no move.
class SwitchManager final : public Singleton<SwitchManager> {
public:
    // The one entry for a swap of two squares, from the touch handling, the move hints and a
    // replay: starts a swap of the entity on `self` towards `other` (any two squares; only
    // orthogonal neighbours make sense). Silent when a square is missing, `self` holds nothing
    // that swaps or the in-level guide refuses the pair; forbidden when either square is locked,
    // closed, on a falling entity's path, walled off from the other, holds an entity that refuses
    // swaps, or neither holds a middle-layer entity. Otherwise the hint display pauses and the
    // moving entity plays the swap, which later ends in OnSwitchSuccess or OnSwitchFail; after a
    // swap with a piece, power-up or blocker partner "Drop" plays and the score combo is
    // interrupted.
    void TrySwitch(Square* self, Square* other);
    // Fires the power-up on `square` (a double tap): false, nothing done, for a missing or closed
    // square, an entity that refuses swaps, a square the guide does not allow, a chained square,
    // a hidden piece or a square without a power-up.
    bool TryDoubleClick(Square* square);
    // Asked by the swap actions once the entities have been exchanged: the swap counts when a
    // piece on either square now stands in a match, or when a power-up took part (except a
    // rainbow against a cookie or pizza).
    bool CheckSwitchResult(Square* self, Square* other);
    // A counted swap: one move used, the hints stopped, the board-at-rest check started (with
    // interval and fall-end step).
    void OnSwitchSuccess();
    // A swap turned back; it costs no move and the hint display goes on.
    void OnSwitchFail();
    // Fires the power-up now on `square` after a swap: a new request naming `partner` (none for a
    // move into an empty square), sparing `range` from the near strike and spreading grass with
    // `isSpread`. True when the power-up took the strike; false when there is none or it refused
    // (invincible, or waiting for its rainbow).
    bool FireSwitchedProp(Square& square, std::shared_ptr<CoreEntity> partner, std::vector<Square*> range,
        bool isSpread = false);
    // Ends a power-up's swap: OnSwitchSuccess when it fired; otherwise the middle entities of both
    // squares are shown again, whole and where their squares are, and OnSwitchFail: the swap
    // costs no move.
    void EndPropSwitch(bool fired, Square& self, Square& other);
    // "item_move" and "MoveLock".
    void PlaySwitchToSE();
    void PlaySwitchBackSE();
    // The square lets entities in and out, is not locked and lies on no falling entity's path.
    static bool CanEntityMove(const Square& square);
    // The square holds a middle-layer entity that refuses swaps now.
    static bool IsEntityInvalid(const Square& square);
    // The grid step from `self` to `other`: (+1, 0) Right, (-1, 0) Left, (0, +1) Up, else Down.
    static RelativeLocation GetSwitchDirection(const Square& self, const Square& other);
    // Sends InterruptScoreCombo: the score combo ends.
    void InterruptScoreCombo();
    // The in-level guide's permission for a swap between the two squares' positions, and for
    // firing a power-up at the square's position.
    bool CheckIsCanMoveForGuide(const Square& from, const Square& to);
    bool CheckIsCanUsePropItemForGuide(const Square& square);

private:
    void Forbid(Square& self, Square& other);
};

} // namespace MatchCore
