#pragma once

#include "engine/scene/ObjectRef.hpp"
#include "ui/EnforceWindow.hpp"

#include <memory>
#include <vector>

namespace HotfixModule {

class RewardWidget;

// The pop-up that shows what a granted package held (EnforceWindows::EnforceShowRewardWindow):
// up to six reward cells, four in the first row "RewardUI1" and the rest in "RewardUI2", reused
// from one showing to the next. Its one button closes it; once hidden it sends
// "HideShowRewardWindowAck". Main thread only.
class EnforceShowRewardWindow final : public EnforceWindow {
public:
    static constexpr int kCellsInFirstRow = 4;

    // `data`: the package id (int).
    void Show(std::any data) override;
    void OnEnterBtn();

    // The cells made so far, in showing order; those past the package's rewards are inactive.
    const std::vector<std::shared_ptr<RewardWidget>>& RewardWidgets() const { return _rewardWidgetList; }
    int PackageID() const { return _packageID; }

protected:
    void GetChild() override;

private:
    void ShowRewards();

    Engine::ObjectRef _rewardUIOne;
    Engine::ObjectRef _rewardUITwo;
    std::vector<std::shared_ptr<RewardWidget>> _rewardWidgetList;
    int _packageID = 0;
};

} // namespace HotfixModule
