#pragma once

#include "board/data/Vector2Int.hpp"
#include "engine/core/Math.hpp"
#include "frame/runtime/Singleton.hpp"

namespace MatchCore {

class Square;
class TouchArea;

// The level controller's touch handling: turns the board input's reports into a selection, a
// swap request (SwitchManager::TrySwitch), a double tap, or the use of the armed booster (the
// level controller's ActivatedItem) on one square or a pair. Input is taken only while the game
// state is Playing with moves left (or the debug switch InfiniteLimit); the board need not be at
// rest, the squares' locks and the swap checks decide. The selection is kept by square position
// and id, so it never outlives its board. A service of the current Runtime; main thread only.
class CoreTouchHandler final : public Singleton<CoreTouchHandler> {
public:
    // Longest gap between the two releases of a double tap, in real seconds.
    static constexpr double _clickInterval = 0.3;

    // Binds the board input's callbacks to the handlers below; once per run (the level
    // controller's first Init).
    void Init();

    // Press on the square at (col, row) of the board in play: it becomes the touched square and
    // is highlighted; a square that is not available is highlighted but not kept.
    void OnLeftTouchDown(const TouchArea& area);
    // Press on the board outside its squares: the armed booster, if any, is cancelled.
    void OnLeftTouchDownOnEmptySpace();
    // A drag in `direction` (a unit vector) since the press: swaps the touched square that way,
    // unless a single-square booster is armed.
    void OnTouchMove(Engine::Vector2 direction);
    // Release on a square: nothing after a drag in the same press. A single-square booster is
    // used there (a hole plays "not_allow"; a square the guide does not allow leaves it armed),
    // and nothing else happens. Otherwise a second tap beside the selected square swaps the
    // selected square's entity towards it; anything else is a tap (DoubleClick) and selects the
    // touched square.
    void OnLeftTouchUp(const TouchArea& area);

    // The entry of a swipe, also for a replay: swaps `square` with its neighbour in `direction`
    // (one of the four unit vectors, compared within 1e-10 squared) through the swap manager, or
    // uses an armed two-square booster on the pair, and records the move in the replay log. No
    // neighbour that way only clears the selection; nothing at all without input, without a
    // square or with a locked one.
    void SwitchDirection(Square* square, Engine::Vector2 direction);
    // A second tap on `square` beside the selected `other`: asks for the swap of `other`'s
    // entity towards `square` and clears the selection; false, nothing done, without input, with
    // a locked square or when the two are no side neighbours.
    bool SelectSquare(Square* square, Square* other);
    // A tap, also the entry of a replay (with `CheckInterval` false): every call first stamps
    // the real time. With input, no booster armed, no lock on the square and (when
    // `CheckInterval`) less than _clickInterval real seconds since the previous tap, it records
    // the tap in the replay log, fires the power-up on the square or, with the debug switch
    // DoubleClickDestoryItem, strikes the square (either way one move used, the hints stopped,
    // the board-at-rest check started), and clears the selection. Otherwise it leaves the
    // selection as it is.
    void DoubleClick(Square* square, bool CheckInterval);
    // Cancels the touched square's highlight and forgets the selection (also when a booster is
    // armed or cancelled).
    void ClearSelection();

    // The square pressed last, and the square selected by the last tap; null when none.
    Square* LastTouchSquare() const;
    Square* LastSelectSquare() const;

private:
    // A square of the board in play, remembered by position and checked by id.
    struct SquareRef {
        Vector2Int position;
        int id = 0; // 0: none
    };
    static SquareRef RefOf(const Square* square);
    static Square* Resolve(const SquareRef& ref);
    static Square* SquareAt(const TouchArea& area);
    static bool CanMoveFairy();
    // The swap of `self`'s entity towards `other`, or the armed two-square booster on the pair.
    void RequestSwap(Square& self, Square& other);

    SquareRef _lastSelectSqaure;
    SquareRef _lastTouchSquare;
    bool _isSwiped = false;
    double _secondClicked = 0.0;
    double _firstClicked = 0.0;
    bool isBound_ = false;
};

} // namespace MatchCore
