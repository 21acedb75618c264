#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "frame/data/LevelData.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/LevelEntry.hpp"

#include <array>
#include <optional>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// The level-complete pop-up (EnforceWindows::EnforceCompletedWindow), shown once the finish of a
// won level is acknowledged: the level's score with its fill, the best score and the stars saved
// for it. A level finished short of full stars may offer them for a rewarded ad (the level row's
// getFullStarByAdsProbability is the chance). Its continue button (after an interstitial, unless
// the extra was taken) goes straight into the player's current level while the level is at most
// the constant "GoStraightToTheNextLevelBeforeLevel", else back to the main map. Main thread
// only.
class EnforceCompletedWindow final : public EnforceWindow {
public:
    enum class GetRewardByAdsType : int { None = 0, Star = 1, Package = 2 };
    enum class PackageUIShowType : int { None = 0, Star = 1, Coin = 2, Item = 3 };

    // The extra on offer for an ad.
    struct GetRewardByAdsInfo {
        int _targetStarCount = 0;
        int _addPackageId = 0;
        int _addCountForUI = 0;
        GetRewardByAdsType _getRewardByAdsType = GetRewardByAdsType::None;
        PackageUIShowType _packageUIShowType = PackageUIShowType::None;

        // The draw for a level row and the stars earned, with `roll` drawn uniformly from 0..99:
        // when stars are missing, the full stars are offered on p x 100 of the 100 rolls, p being
        // the row's probability (0 never, 1 always).
        static GetRewardByAdsInfo Draw(
            const GameDataModule::LevelData* levelData, int curStarCount, int roll);
    };

    // `data`: the level id (int).
    void Show(std::any data) override;
    // Closes, and lets the resource bar go for this pop-up.
    void Hide() override;
    void OnClickEnterBtn();
    void AdsBtnClick();
    // Sharing is not offered: a toast says so. No button is bound to it.
    void OnClickShareBtn();
    const GetRewardByAdsInfo& CurGetRewardByAdsInfo() const { return _curGetRewardByAdsInfo; }

protected:
    void GetChild() override;

private:
    void ShowStars();
    void ShowRewardByAds();
    void GetPackageRewardByAds();
    void CheckGoStraightToTheNextLevelBeforeLevel();

    int _levelId = 0;
    std::optional<GameDataModule::LevelData> _levelData;
    int _curLevelScore = 0;
    int _curStarCount = 0;
    GetRewardByAdsInfo _curGetRewardByAdsInfo;
    bool _isReceivedRewardByAds = false;
    std::array<Engine::ObjectRef, 3> _allLightStarImgList;
    std::array<Engine::ObjectRef, 3> _allLightStarAppearEffectList;
    std::array<Engine::ObjectRef, 3> _allLightStarLoopEffectList;
    Engine::ComponentRef<Engine::UI::Image> _scoreProgressImg;
    Engine::ComponentRef<Engine::UI::Text> _curScoreText;
    Engine::ComponentRef<Engine::UI::Text> _bestScoreText;
    Engine::ComponentRef<Engine::UI::Text> _curLevelText;
    Engine::ObjectRef _getRewardByAdsRoot;
    Engine::ComponentRef<Engine::UI::Text> _getRewardNumText;
    std::array<Engine::ObjectRef, 3> _starRewardObjs;
    Engine::ObjectRef _coinRewardObj;
    Engine::ObjectRef _itemRewardObj;
    Engine::ObjectRef _heartRewardObj;
    BusListener _changeLevelStarAck;
    LevelEntry _levelEntry;
};

} // namespace HotfixModule
