#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "frame/data/GuideDataSet.hpp"

#include <memory>
#include <vector>

namespace HotfixModule {

class BaseGuide;
class UIWindow;

// The tutorial guides: one guide object per guide table row, in table order, built at each
// start-up (the bridge's "HotfixModule.GuideManager" "InitForHotFix"). Four hooks are offered to
// the guides that are not done, in table order, until one starts; nothing is offered while one
// runs. A finished guide may chain the next one, in a level once the board rests. The state
// belongs to the current Runtime; main thread only.
class GuideManager final {
public:
    static GuideManager& Instance();
    // Init on Instance; the bridge's start-up entry.
    static void InitForHotFix();
    // Replaces the guides with one per guide table row, done when the profile lists them.
    void Init();

    // The hooks. A level began (the pre-play pop-up, with the level file id); a window is being
    // shown; a window's show animation ended; the main screen is back and the player may act.
    void CheckGuideWhenEnterLevel(int levelAssetId);
    void CheckGuideWhenWindowOpen(UIWindow* window);
    void CheckGuideWhenWindowOpenFinish(UIWindow* window);
    void CheckOnReturnMapAndCanOperation();

    // A guide started (move hints off), was skipped (hints back on), completed (nothing).
    void StartOneGuide(BaseGuide& guide);
    void SkipOneGuide(BaseGuide& guide);
    void CompleteOneGuide(BaseGuide& guide);
    // After a completed guide: its next guide starts at once outside a level; in a level the
    // board refuses the player's moves until it has rested and 0.6 s more have passed. A guide
    // already finished in this run is not started again.
    void CheckNextGuide(const GameDataModule::GuideData& finished);

    // The first guide of that id, or null.
    BaseGuide* GetBaseGuideByID(int id) const;
    bool IsWaitingNextGuide() const { return _isWaitingNextGuide; }
    // Also the board gate's waiting flag: swaps, power-up taps and hints are off while set.
    void SetIsWaitingNextGuide(bool waiting);
    bool IsHaveAnyGuideExcuting() const;
    const std::vector<std::unique_ptr<BaseGuide>>& AllGuideList() const { return _allGuideList; }

private:
    template <class Offer> void Dispatch(Offer offer);
    void CheckNextGuideInOutLevel(int nextGuideId);
    Engine::Routine CheckNextGuideInLevel(int nextGuideId);
    void StartChained(int nextGuideId);

    std::vector<std::unique_ptr<BaseGuide>> _allGuideList;
    bool _isWaitingNextGuide = false;
    Engine::RoutineHandle _waitNextGuideCor;
};

} // namespace HotfixModule
