#pragma once

namespace Native {

// Names of the game events on the message bus, shared with the hot-update layer. Send and listen
// with the field, never with the field's name: a few fields carry a different text, and the bus
// compares texts exactly.
struct GameEvent final {
    GameEvent() = delete;

    static constexpr const char* ResourcesBarGoldStartShake = "ResourcesBarGoldStartShake";
    static constexpr const char* SendGetUnlimitBuffInfoReq = "SendGetUnlimitBuffInfoReq";
    static constexpr const char* GetUnlimitBuffInfoReq = "GetUnlimitBuffInfoReq";
    static constexpr const char* UICameraWillBeMove = "UICameraWillBeMove";
    static constexpr const char* LoadRewardAdsLoadSuccessed = "LoadRewardAdsLoadSuccessed";
    static constexpr const char* LoadRewardAdsLoadFailed = "LoadRewardAdsLoadFailed";
    static constexpr const char* TryShowRewardAds = "TryShowRewardAds";
    static constexpr const char* ShowRewardAdsSuccess = "ShowRewardAdsSuccess";
    static constexpr const char* ShowRewardAdsFailed = "ShowRewardAdsFailed";
    static constexpr const char* SuccessGetRewardAdsReward = "SuccessGetRewardAdsReward";
    static constexpr const char* CloseRewardAdsAfterGetReward = "CloseRewardAdsAfterGetReward";
    static constexpr const char* CloseRewardAds = "CloseRewardAds";
    static constexpr const char* LoadInterstitialAdsSuccessed = "LoadInterstitialAdsSuccessed";
    static constexpr const char* LoadInterstitialAdsFailed = "LoadInterstitialAdsFailed";
    static constexpr const char* TryShowInterstitialAds = "TryShowInterstitialAds";
    static constexpr const char* ShowInterstitialAdsSuccess = "ShowInterstitialAdsSuccess";
    static constexpr const char* ShowInterstitialAdsFailed = "ShowInterstitialAdsFailed";
    static constexpr const char* CloseInterstitialAds = "CloseInterstitialAds";
    static constexpr const char* GetGameVersionInfoFinish = "GetGameVersionInfoFinish";
    static constexpr const char* AutoLoginFinish = "AutoLoginFinish";
    static constexpr const char* LoadDllFinish = "LoadDllFinish";
    static constexpr const char* LoadGameDataFinish = "LoadGameDataFinish";
    static constexpr const char* GetUserInfoFinish = "GetUserInfoFinish";
    static constexpr const char* DownLoadAssetFinsh = "DownLoadAssetFinsh";
    static constexpr const char* GenMapFinish = "LoadMapFinish";
    static constexpr const char* SendMapGenProgress = "SendMapGenProgress";
    static constexpr const char* LoadAssets = "LoadAssets";
    static constexpr const char* GenRoomFinish = "GenRoomFinish";
    static constexpr const char* RefillEnergy = "RefillEnergy";
    static constexpr const char* StarCountChanged = "StarCountChanged";
    static constexpr const char* DiamondCountChanged = "DiamondCountChanged";
    static constexpr const char* CoinCountChanged = "CoinCountChanged";
    static constexpr const char* LifeCountChanged = "LifeCountChanged";
    static constexpr const char* LifeRecoverTimeChange = "LifeRecoverTimeChange";
    static constexpr const char* PlayResourceBarAni = "PlayResourceBarAni";
    static constexpr const char* ResourcesBarAppear = "ResourcesBarAppear";
    static constexpr const char* ResourcesBarDisappear = "ResourcesBarDisappear";
    static constexpr const char* EnforceWindowShow = "EnforceWindowShow";
    static constexpr const char* EnforceWindowHide = "EnforceWindowHide";
    static constexpr const char* ShowLoadingMask = "ShowLoadingMask";
    static constexpr const char* HideLoadingMask = "HideLoadingMask";
    static constexpr const char* ReceivedOneRequestInfo = "ReceivedOneRequestInfo";
    static constexpr const char* HideAllEnforceWindow = "HideAllEnforceWindow";
    static constexpr const char* OnCloseShowRewardWindow = "HideShowRewardWindowAck";
    static constexpr const char* OnCloseSignInWindow = "HideSignInWindowAck";
    static constexpr const char* GetActivityDataACK = "GetActivityDataACK";
    static constexpr const char* GameSceneLoadFinish = "GameSceneLoadFinish";
    static constexpr const char* UseItemInLevelFinish = "UseItemInLevelFinish";
    static constexpr const char* Guide_WindowOnShow = "Guide_WindowOnShow";
    static constexpr const char* Guide_TimelineFinish = "Guide_TimelineFinish";
    static constexpr const char* Guide_SceneOnOpen = "Guide_SceneOnOpen";
    static constexpr const char* CompletedSwitchGuide = "CompleteSwitchGuide";
    static constexpr const char* CompletedUseItemPropGuide = "CompletedUseItemPropGuide";
    static constexpr const char* GetLevelWindowWorldPosReq = "GetLevelWindowPosReq";
    static constexpr const char* GetLevelWindowWorldPosAck = "GetLevelWindowWorldPosAck";
    static constexpr const char* OnFieldStatic = "OnFieldStatic";
    static constexpr const char* InterruptScoreCombo = "PlayerTakeAction";
    static constexpr const char* CastOneTimesEliminateCombo = "CastOneTimesEliminate";
    static constexpr const char* GetEliminateScore = "GetEliminateScore";
    static constexpr const char* GetChargeScore = "GetChargeScore";
    static constexpr const char* GetSetGrassScore = "GetSetGrassScore";
    static constexpr const char* GetRemainStepConvertPropScore = "GetRemainStepConvertPropScore";
    static constexpr const char* GetCombineScoreAfterRewardState = "GetCombineScoreAfterRewardState";
    static constexpr const char* StartLevelAck = "StartLevelAck";
    static constexpr const char* FinishLevelAck = "FinishLevelAck";
    static constexpr const char* SelectStartLevelBoost = "SelectStartLevelBoost";
    static constexpr const char* ShowSkipWinAnimBtn = "ShowSkipWinAnimBtn";
    static constexpr const char* HideSkipWinAnimBtn = "HideSkipWinAnimBtn";
    static constexpr const char* LockItems = "LockItems";
    static constexpr const char* UnlockItems = "UnlockItems";
    static constexpr const char* UpdateLevelLimit = "UpdateLevelLimit";
    static constexpr const char* UpdateLevelTarget = "UpdateLevelTarget";
    static constexpr const char* LevelLoadEnd = "LevelLoadEnd";
    static constexpr const char* GetLevelWindowUIPosAck = "GetLevelWindowUIPosAck";
    static constexpr const char* PlayLevelWindowAppearAni = "PlayLevelWindowAppearAni";
    static constexpr const char* PlayLevelWindowDisappearAni = "PlayLevelWindowDisappearAni";
    static constexpr const char* PopupWordsWindowOnHide = "PopupWordsWindowOnHide";
    static constexpr const char* SheildUIInput = "SheildUIOperation";
    static constexpr const char* ClearSheildUIInput = "ClearSheildUIInput";
    static constexpr const char* StartPreLevel = "StartPreLevel";
    static constexpr const char* UseItem = "UseItem";
    static constexpr const char* RandomRewardItemInLevel = "RandomRewardItemInLevel";
    static constexpr const char* UPDATE_SCOREUI = "UpdateScoreUI";
    static constexpr const char* SHOW_COIN = "ShowCoin";
    static constexpr const char* SHOW_SCORE = "ShowScore";
    static constexpr const char* RESET_SCORE_UI = "ResetScoreUI";
    static constexpr const char* Gen_Star_UI = "Gen_Star_UI";
};

} // namespace Native
