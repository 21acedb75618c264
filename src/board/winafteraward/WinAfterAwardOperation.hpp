#pragma once

#include "board/data/PropType.hpp"
#include "board/field/CheckedRef.hpp"
#include "board/level/IWinAfterAward.hpp"
#include "engine/core/Math.hpp"
#include "engine/routine/Routine.hpp"

namespace MatchCore {
class Square;
}

namespace MatchCore::WinAfterAward {

// The end-of-level bonus: each move left flies as a rocket from the HUD's moves counter onto a
// random piece, which becomes that rocket; the rockets fire; once the moves are used up every
// power-up on the board fires, pass after pass. The level controller starts it in PreWin and asks
// the current stage to go on each time the board comes to rest; every random choice is drawn
// from the level's seeded source. Main thread only.
class WinAfterAwardOperation final : public IWinAfterAward {
public:
    // Most passes of the Prop stage, so power-ups that keep making power-ups cannot hold the win.
    static constexpr int kMaxExecutePropCount = 10;

    // Ends the score combo and runs the first Award pass on `field`, which must outlive the bonus
    // (the level controller clears the bonus with the level).
    void Start(Field& field) override;
    WinAfterAwardState State() const override { return _winAfterAwardState; }
    // One Award pass as a scheduler routine: up to one piece per move left is chosen, the rockets
    // fly `interval` game seconds apart, the pieces turn into them and fire; then the board-at-rest
    // check starts again. The stage is Prop once no move is left or no piece can take a rocket.
    void Award() override;
    // Fires every power-up that may fire on `field`. True (stage NoPlay) when there was none or
    // this was the last allowed pass.
    bool Prop(Field& field) override;
    void Clear() override;

    // One rocket's flight from the scene point `start` to `target`, which turns into a power-up of
    // `kind` `changeDelay` game seconds after the arrival and is scored. Returns the flight's game
    // seconds.
    static float TweenRaycastLine(Engine::Vector3 start, Square& target, PropType kind);

private:
    Engine::Routine AwardRoutine();

    CheckedRef<Field> _field;
    int _curExecutePropCount = 0;
    WinAfterAwardState _winAfterAwardState = WinAfterAwardState::NoPlay;
};

} // namespace MatchCore::WinAfterAward
