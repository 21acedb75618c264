#pragma once

namespace HotfixModule {

// The guide manager's hooks that the level flow calls. The game has no tutorial guides yet: the
// level hook only says so, once per run. The state belongs to the current Runtime. Main thread only.
class GuideManager final {
public:
    // Starts the tutorial guides of the level file `levelAssetId`; called by the goals pop-up
    // when the level's debug switch IsShowLevelGuide is on.
    static void CheckGuideWhenEnterLevel(int levelAssetId);

private:
    bool toldNoGuides_ = false;
};

} // namespace HotfixModule
