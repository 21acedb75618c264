/*
 * Gives windows and pop-ups their fixed numbers and turns those numbers into names. The numbers
 * are what the native side shares; the member names lead to a window's class and template, by
 * joining them to the prefixes in UIConfig. The EnumNames tables link the two, so an enum member,
 * its table row, its class and its template have to change together.
 */
#pragma once

#include "board/data/EnumNames.hpp"

namespace HotfixModule {

// The full-screen windows; the native side names them by the same numbers.
enum class UIWindows : int {
    LoadingWindow = 0,
    LoginWindow = 1,
    MainWindow = 2,
    DecorateWindow = 3,
    FunctionWindow = 4,
    // 5 is not used, so a number is not a position in the name table: LevelWindow is 6 but stands
    // at index 5 there.
    LevelWindow = 6,
    // The spelling is part of the lookup: class and template are found as "MainScenceWindow", so
    // correcting it in one place alone would break both.
    MainScenceWindow = 7,
    DecorationWindow = 8,
    GameLoadingWindow = 9,
    TimelineWindow = 10,
    SocialProgressWindow = 11,
};

// The pop-ups; the native side names them by the same numbers.
enum class EnforceWindows : int {
    // The values run from 0 to 21 without a gap and are written out, so inserting a member cannot
    // silently renumber those after it.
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
    // No "Enforce" prefix here; names are used exactly as written and no prefix is added to them.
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

// Where window templates live: a window's template is UIPrefabPath + its member name, and its
// class is "HotfixModule." + that name.
struct UIConfig final {
    // The slash belongs to the prefix because the parts are simply joined: LevelWindow gives
    // "UIPrefabs/LevelWindow".
    static constexpr const char* UIPrefabPath = "UIPrefabs/";
    // The dot is included for the same reason: LevelWindow gives the type name
    // "HotfixModule.LevelWindow".
    static constexpr const char* ClassPrefix = "HotfixModule.";
};

} // namespace HotfixModule

namespace MatchCore {

// Specialised inside MatchCore because the primary template lives there.
template <> struct EnumNames<HotfixModule::UIWindows> {
    using W = HotfixModule::UIWindows;
    // The size is written by hand and must grow with the enum: more rows than 11 do not compile.
    static constexpr std::array<EnumEntry<W>, 11> entries { {
        { W::LoadingWindow, "LoadingWindow" },
        { W::LoginWindow, "LoginWindow" },
        { W::MainWindow, "MainWindow" },
        { W::DecorateWindow, "DecorateWindow" },
        { W::FunctionWindow, "FunctionWindow" },
        { W::LevelWindow, "LevelWindow" },
        { W::MainScenceWindow, "MainScenceWindow" },
        { W::DecorationWindow, "DecorationWindow" },
        { W::GameLoadingWindow, "GameLoadingWindow" },
        { W::TimelineWindow, "TimelineWindow" },
        { W::SocialProgressWindow, "SocialProgressWindow" },
    } };
};

template <> struct EnumNames<HotfixModule::EnforceWindows> {
    using E = HotfixModule::EnforceWindows;
    // The strings must match the member names letter for letter, since the manager also uses the
    // names as map keys.
    static constexpr std::array<EnumEntry<E>, 22> entries { {
        { E::EnforceAwardWindow, "EnforceAwardWindow" },
        { E::EnforceShowRewardWindow, "EnforceShowRewardWindow" },
        { E::EnforceStarNotEnoughWindow, "EnforceStarNotEnoughWindow" },
        { E::EnforcePrePlayWindow, "EnforcePrePlayWindow" },
        { E::EnforceLeaveLevelWindow, "EnforceLeaveLevelWindow" },
        { E::EnforcePopupWordsWindow, "EnforcePopupWordsWindow" },
        { E::EnforceCompletedWindow, "EnforceCompletedWindow" },
        { E::EnforcePreFailedWindow, "EnforcePreFailedWindow" },
        { E::EnforceFailedWindow, "EnforceFailedWindow" },
        { E::EnforceBuyEnergyWindow, "EnforceBuyEnergyWindow" },
        { E::EnforceBuyItemWindow, "EnforceBuyItemWindow" },
        { E::EnforceNoMovesWindow, "EnforceNoMovesWindow" },
        { E::EnforceOptionWindow, "EnforceOptionWindow" },
        { E::LevelPrepareWindow, "LevelPrepareWindow" },
        { E::EnforceBuyCoinByWatchAdsWindow, "EnforceBuyCoinByWatchAdsWindow" },
        { E::EnforceRewardWindow, "EnforceRewardWindow" },
        { E::EnforceSettingWindow, "EnforceSettingWindow" },
        { E::EnforceNotePopWindow, "EnforceNotePopWindow" },
        { E::EnforceTipWindow, "EnforceTipWindow" },
        { E::EnforceWheelWindow, "EnforceWheelWindow" },
        { E::EnforceSignInWindow, "EnforceSignInWindow" },
        { E::EnforceConfirmWindow, "EnforceConfirmWindow" },
    } };
};

} // namespace MatchCore
