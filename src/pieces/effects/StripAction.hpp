#pragma once

#include "pieces/effects/BasePropAction.hpp"
#include "pieces/effects/StripedData.hpp"

#include <vector>

namespace MatchCore {

class CoreEntity;
class EliminateInfo;

// What the row and the column rocket share: the piece bursts on its square and two rockets fly
// outward along its line (StripedDrill). The kinds give the line and its split.
class StripAction : public BasePropAction {
public:
    // ActionStart, then TakeProp with the end of this effect.
    void ExecuteAction(
        const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self) override;
    // The pair effect Blend picks does the work.
    void ExecuteAction(const std::shared_ptr<EliminateInfo>& info, const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<CoreEntity>& other) override;

    // The strike of `self` along its line with its own request (Explosion, grass when its square
    // has grass or `eliminateInfo` spreads, the incoming id taken over with CoverID); `onEndEvent`
    // runs when the strike's reported duration has passed.
    void TakeProp(const std::shared_ptr<CoreEntity>& self,
        const std::shared_ptr<EliminateInfo>& eliminateInfo, std::function<void()> onEndEvent);
    // Locks the targets and the centre, hides the piece (removed after selfNearDestroyDelay),
    // the sound, one combo step, the rockets, the shake; unlocks the centre at the end.
    void Operation(const std::shared_ptr<EliminateInfo>& request, const std::shared_ptr<CoreEntity>& self,
        const StripedData& data, std::function<void()> onEndEvent);
    static void SetBlocker(const StripedData& data, bool isLock);

protected:
    explicit StripAction(bool horizontal)
        : horizontal_(horizontal)
    {
    }
    virtual PropType Kind() const = 0;

private:
    bool horizontal_;
};

// The row rocket alone: rockets to the left and to the right.
class HorStripAction : public StripAction {
public:
    HorStripAction()
        : StripAction(true)
    {
    }
    static std::shared_ptr<BasePropAction> Blend(const std::shared_ptr<CoreEntity>& other);
    // Left (falling column), then right (rising column); the centre's column is dropped.
    static std::vector<StripedSubData> SplitList(Square* center, const std::vector<Square*>& targets);

protected:
    PropType Kind() const override { return PropType::HorStrip; }
};

// The column rocket alone: rockets upward and downward.
class VerStripAction : public StripAction {
public:
    VerStripAction()
        : StripAction(false)
    {
    }
    static std::shared_ptr<BasePropAction> Blend(const std::shared_ptr<CoreEntity>& other);
    // Up (rising row), then down (falling row); the centre's row is dropped.
    static std::vector<StripedSubData> SplitList(Square* center, const std::vector<Square*>& targets);

protected:
    PropType Kind() const override { return PropType::VerStrip; }
};

} // namespace MatchCore
