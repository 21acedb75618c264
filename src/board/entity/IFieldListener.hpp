#pragma once

namespace MatchCore {

// Something that holds the board while it acts: an entity, or a timed action (a match
// resolution, a power-up effect, a booster) for the action's duration. The board-at-rest check
// waits until every registered listener answers true.
class IFieldListener {
public:
    virtual ~IFieldListener() = default;

    // True when the listener is at rest. Asked on the main thread, any number of times per frame.
    virtual bool CheckMotionless() = 0;
};

} // namespace MatchCore
