#pragma once

#include "engine/scene/ComponentRef.hpp"
#include "ui/BusListener.hpp"
#include "ui/EnforceWindow.hpp"
#include "ui/TargetIcon.hpp"

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace HotfixModule {

// The out-of-moves pop-up (EnforceWindows::EnforcePreFailedWindow): buys a continuation with
// coins (the continue-table row of this level's purchase number, the last row once they run
// out) or gives up (the level is lost). The purchase number counts from one accepted level finish
// to the next. Main thread only.
class EnforcePreFailedWindow final : public EnforceWindow {
public:
    // `data` is not read.
    void Show(std::any data) override;
    void Hide() override;

    void OnClickPayCoinBtn();
    void OnClickCloseBtn();

protected:
    void Init() override;
    void GetChild() override;

private:
    void CostBaseResourceACK();

    int curAddStepByCostCoin = 1;
    int continueGameItemId = 0; // the row on offer; 0 for none
    Engine::ComponentRef<Engine::UI::Text> costText;
    Engine::ComponentRef<Engine::UI::Text> descText;
    TargetIconList _targetList;
    Engine::ObjectRef _enterAdsBtn;
    BusListener _finishLevelAck;
    BusListener _costAck;
};

} // namespace HotfixModule
