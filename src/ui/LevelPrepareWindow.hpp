#pragma once

#include "board/data/StartLevelData.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "frame/data/ItemDataSet.hpp"
#include "frame/events/Native/LevelPrepareWindowArgs.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/ItemSlotBar.hpp"
#include "ui/LevelEntry.hpp"
#include "ui/TargetIcon.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

class UIButton;

// The level prepare pop-up (EnforceWindows::LevelPrepareWindow), opened with a
// LevelPrepareWindowArgs from the map (Play) or after a lost level (TryAgain): the level, its
// goals summed over its boards, the stars earned on it and the pre-level boosters (item type 0),
// which a tap chooses for the start. The ad button grants one booster drawn from the level row's
// ad items and starts. Start (refused while a slot counts up, and without lives, which opens the
// buy-lives pop-up) sends the start request and, once accepted, enters the level with the chosen
// boosters; close goes back to the map from inside a level and only closes on the map. Main
// thread only.
class LevelPrepareWindow final : public EnforceWindow {
public:
    // `data`: a Native::LevelPrepareWindowArgs.
    void Show(std::any data) override;
    // Closes, lets the resource bar go for this pop-up, and every slot stops listening.
    void Hide() override;
    void FrameUpdate() override;
    void StartLevelButtonClick();
    void CloseBtnClick();
    // The ad's reward: the drawn booster joins the start data (item id -1), then the start.
    void GetRewardAndEnterLevel();
    void WatchAds();

    int CurrentLevelId() const { return _currentLevel; }
    UIButton* StartGameButton() const { return _startGameButton; }
    const std::vector<std::unique_ptr<ItemInGameIcon>>& ItemList() const { return _itemList.Slots(); }
    Engine::GameObject* ADbg() const { return _ADbg.Get(); }
    Engine::GameObject* ClickAdsHand() const { return _clickAdsHand.Get(); }
    // What the start will carry: the level and the chosen boosters.
    const MatchCore::StartLevelData& CurSelectLevelData() const { return _curSelectLevelData; }

protected:
    void GetChild() override;
    void DoShowAnimation() override;

private:
    void ShowItemBar();
    void ShowAdsItem(const std::vector<int>& adsItems);

    int _currentLevel = 0;
    int _levelPrepareType = 0;
    bool _isInLevel = false;
    MatchCore::StartLevelData _curSelectLevelData;
    std::optional<GameDataModule::ItemData> watchAdsRandomItemData;
    std::array<Engine::ObjectRef, 3> _starGetList; // lit at 1, 2 and 3 stars
    Engine::ComponentRef<Engine::UI::Text> levelLabel;
    TargetIconList _targetList;
    ItemSlotBar _itemList;
    Engine::ObjectRef board2;
    Engine::ObjectRef _hpBreakObj;
    Engine::ObjectRef mask;
    Engine::ObjectRef watchAdsBtn;
    Engine::ComponentRef<Engine::UI::Image> watchAdsItemIcon;
    Engine::ObjectRef _ADbg;
    Engine::ObjectRef _clickAdsHand;
    UIButton* _startGameButton = nullptr;
    Engine::ComponentRef<Engine::UI::Text> _startBtnText;
    BusListener _selectBoost;
    LevelEntry _levelEntry;
};

} // namespace HotfixModule
