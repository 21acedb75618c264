#pragma once

#include "board/input/CurLevelGuideState.hpp"
#include "frame/runtime/Singleton.hpp"

namespace MatchCore {

// The tutorial that runs in the level: its guide id (-1 = none; the level controller resets it
// at every level load) and its state, which the HUD reads to refuse the leave-level and booster
// buttons while a guide runs. The guides set both. A service of the current Runtime; main thread
// only.
class GuideHelper final : public Singleton<GuideHelper> {
public:
    int CurExcuteGuideId() const { return _curExcuteGuideId; }
    MatchCore::CurLevelGuideState CurLevelGuideState() const { return _curLevelGuideState; }
    void SetCurExcuteGuideId(int id) { _curExcuteGuideId = id; }
    void SetGuideState(MatchCore::CurLevelGuideState state) { _curLevelGuideState = state; }

private:
    int _curExcuteGuideId = -1;
    MatchCore::CurLevelGuideState _curLevelGuideState = MatchCore::CurLevelGuideState::NoneGudie;
};

} // namespace MatchCore
