#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/TargetIcon.hpp"

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// The out-of-moves pop-up (EnforceWindows::EnforcePreFailedWindow): buys a continuation with
// coins (the continue-table row of this level's purchase number, the last row once they run
// out), watches a rewarded ad for moves (a few times a level), or gives up (the level is lost).
// The moves come only once the backend has accepted the spend; a refused spend adds nothing and
// says so in a toast. The purchase number and the ads count from one accepted level finish to the
// next. Main thread only.
class EnforcePreFailedWindow final : public EnforceWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;

    void OnClickPayCoinBtn();
    void OnClickAdsAddStepBtn();
    void OnClickCloseBtn();
    void GiveUpLevel();

protected:
    void Init() override;
    void GetChild() override;

private:
    void CostBaseResourceACK(const std::any& accepted);
    bool AdsButtonWanted() const;

    int curAddStepByWatchAdsCount = 0;
    int curAddStepByCostCoin = 1;
    // A spend was sent and its answer has not come.
    bool _spending = false;
    int continueGameItemId = 0; // the row on offer; 0 for none
    Engine::ComponentRef<Engine::UI::Text> costText;
    Engine::ComponentRef<Engine::UI::Text> descText;
    TargetIconList _targetList;
    Engine::ObjectRef _enterAdsBtn;
    Engine::ComponentRef<Engine::UI::Text> watchAdsBtnText;
    // The extra shown on the buy button (the row's icon), hidden without one.
    Engine::ObjectRef coinIcon2Group;
    Engine::ComponentRef<Engine::UI::Image> addContinueItemIcon;
    BusListener _finishLevelAck;
    BusListener _costAck;
};

} // namespace HotfixModule
