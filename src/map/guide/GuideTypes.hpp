#pragma once

namespace HotfixModule {

// The kind of a guide table row; any other value makes no guide.
enum class GuideType : int {
    None = 0,
    LightSquareGuide = 101,
    LightRemainStepGuide = 102,
    LightLevelTargetGuide = 103,
    SwitchSquareGuide = 104,
    DoubleClickSquareGuide = 105,
    UseItemBeforeBattleByAdsGude = 201,
    ClickNormalItemBeforeItemGuide = 301,
    EnterLevelGuideInPreBattleWindowGuide = 302,
    ClickItemInBattleGuide = 401,
    UseLittleHammerInBattleGuide = 402,
    ClickLuckyWheelIconGuide = 501,
    UseLuckyWheelGuide = 502,
    ClickFreeGiftCoinGuide = 601,
    UseFreeGiftGuide = 602,
    UseStarGiftGuide = 701,
};

enum class GuideState : int { WaitExcute = 1, Excuting = 2, Completed = 999 };

// The prefix of every guide log line.
inline constexpr const char* kGuideLog = "<color=red>[引导相关]</color>";

} // namespace HotfixModule
