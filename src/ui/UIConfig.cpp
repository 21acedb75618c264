/*
 * Compares the two pop-up enums member by member at compile time, so a number that differs stops
 * the build; nothing here runs.
 */
#include "ui/UIConfig.hpp"

#include "board/level/NativeEnforceWindows.hpp"

// The level controller opens pop-ups by the numbers of its own list; both lists must agree.
namespace {

// The macro pastes one spelling into both enums, so a member missing or renamed on either side
// fails to compile too. The casts to int let two unrelated enum class types be compared, and #name
// puts the member into the error text.
#define GAME_SAME_POPUP_NUMBER(name)                                                                         \
    static_assert(static_cast<int>(HotfixModule::EnforceWindows::name)                                       \
            == static_cast<int>(MatchCore::NativeEnforceWindows::name),                                      \
        "the pop-up " #name " has another number on the board's side")

// One line per member of HotfixModule::EnforceWindows, 22 in all. A new pop-up needs its own line,
// since a member without one compiles unchecked.
GAME_SAME_POPUP_NUMBER(EnforceAwardWindow);
GAME_SAME_POPUP_NUMBER(EnforceShowRewardWindow);
GAME_SAME_POPUP_NUMBER(EnforceStarNotEnoughWindow);
GAME_SAME_POPUP_NUMBER(EnforcePrePlayWindow);
GAME_SAME_POPUP_NUMBER(EnforceLeaveLevelWindow);
GAME_SAME_POPUP_NUMBER(EnforcePopupWordsWindow);
GAME_SAME_POPUP_NUMBER(EnforceCompletedWindow);
GAME_SAME_POPUP_NUMBER(EnforcePreFailedWindow);
GAME_SAME_POPUP_NUMBER(EnforceFailedWindow);
GAME_SAME_POPUP_NUMBER(EnforceBuyEnergyWindow);
GAME_SAME_POPUP_NUMBER(EnforceBuyItemWindow);
GAME_SAME_POPUP_NUMBER(EnforceNoMovesWindow);
GAME_SAME_POPUP_NUMBER(EnforceOptionWindow);
GAME_SAME_POPUP_NUMBER(LevelPrepareWindow);
GAME_SAME_POPUP_NUMBER(EnforceBuyCoinByWatchAdsWindow);
GAME_SAME_POPUP_NUMBER(EnforceRewardWindow);
GAME_SAME_POPUP_NUMBER(EnforceSettingWindow);
GAME_SAME_POPUP_NUMBER(EnforceNotePopWindow);
GAME_SAME_POPUP_NUMBER(EnforceTipWindow);
GAME_SAME_POPUP_NUMBER(EnforceWheelWindow);
GAME_SAME_POPUP_NUMBER(EnforceSignInWindow);
GAME_SAME_POPUP_NUMBER(EnforceConfirmWindow);

#undef GAME_SAME_POPUP_NUMBER

} // namespace
