#pragma once

namespace MatchCore {

class Field;

// The end-of-level bonus as the level controller drives it in PreWin: started when the
// "Completed" words hide, asked to go on each time the board comes to rest, cleared with the
// level. Installed once per run with CoreManager::SetWinAfterAward. Main thread only.
class IWinAfterAward {
public:
    enum class WinAfterAwardState { NoPlay = 0, Award = 1, Prop = 2 };

    virtual ~IWinAfterAward() = default;

    // Starts the bonus on `field` with its first Award pass.
    virtual void Start(Field& field) = 0;
    virtual WinAfterAwardState State() const = 0;
    // One more pass of the Award stage.
    virtual void Award() = 0;
    // One pass of the Prop stage; true when the bonus is over.
    virtual bool Prop(Field& field) = 0;
    // Back to NoPlay (the level is cleared).
    virtual void Clear() = 0;
};

} // namespace MatchCore
