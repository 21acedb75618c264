#pragma once

namespace MatchCore {

// The pop-ups of the hot-update layer by number, as they cross the bridge
// (HotfixAdapter::ShowEnforceWindow); the values are the layer's own.
enum class NativeEnforceWindows : int {
    EnforceAwardWindow = 0,
    EnforceShowRewardWindow = 1,
    EnforceStarNotEnoughWindow = 2,
    EnforcePrePlayWindow = 3,
    EnforceLeaveLevelWindow = 4,
    EnforcePopupWordsWindow = 5,
    EnforceCompletedWindow = 6,
    EnforcePreFailedWindow = 7,
    EnforceFailedWindow = 8,
    EnforceBuyEnergyWindow = 9,
    EnforceBuyItemWindow = 10,
    EnforceNoMovesWindow = 11,
    EnforceOptionWindow = 12,
    LevelPrepareWindow = 13,
    EnforceBuyCoinByWatchAdsWindow = 14,
    EnforceRewardWindow = 15,
    EnforceSettingWindow = 16,
    EnforceNotePopWindow = 17,
    EnforceTipWindow = 18,
    EnforceWheelWindow = 19,
    EnforceSignInWindow = 20,
    EnforceConfirmWindow = 21,
};

} // namespace MatchCore
