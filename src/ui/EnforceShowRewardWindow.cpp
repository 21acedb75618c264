/*
 * Turns a package id into a row or two of reward cells. Show reads the id, and ShowRewards looks
 * up the package, fills the cells already made, creates the lacking ones and hides the surplus.
 * The cell list only grows, and a cell's index decides its row for good. Closing is announced on
 * the message bus, which the sign-in pop-up listens to in order to close in turn.
 */
#include "ui/EnforceShowRewardWindow.hpp"

#include "engine/bus/MessageBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/data/GameDataCache.hpp"
#include "frame/data/PackageDataSet.hpp"
#include "frame/events/Native/GameEvent.hpp"
#include "frame/runtime/LogManager.hpp"
#include "ui/RewardWidget.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIManager.hpp"

#include <algorithm>

namespace HotfixModule {

namespace {

constexpr float kCellSpacing = 200.f;

// Spreads the shown cells of one row evenly about its middle.
void LayOutRow(const std::vector<std::shared_ptr<RewardWidget>>& cells, std::size_t first, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k) {
        Engine::GameObject* cell = cells[first + k]->sceneObject();
        auto* rect = cell ? cell->GetComponent<Engine::UI::RectTransform>() : nullptr;
        // The casts come before the subtraction, since unsigned values would wrap for cells left
        // of the middle. Four cells land at -300, -100, 100 and 300, three at -200, 0 and 200.
        if (rect)
            rect->SetAnchoredPosition(
                { (static_cast<float>(k) - (static_cast<float>(count) - 1.f) / 2.f) * kCellSpacing, 0.f });
    }
}

} // namespace

void EnforceShowRewardWindow::GetChild()
{
    EnforceWindow::GetChild();
    _rewardUIOne = FindChildObject("RewardUI1");
    _rewardUITwo = FindChildObject("RewardUI2");
    AddButtonListener(FindChild<UIButton>("_EnterBtn"), [this] { OnEnterBtn(); });
}

void EnforceShowRewardWindow::Show(std::any data)
{
    // The data is copied here and not moved, because it is read again just below.
    EnforceWindow::Show(data);
    // The pointer form of any_cast gives null for another type instead of throwing; the id then
    // becomes 0 and is still looked up.
    const int* packageId = std::any_cast<int>(&data);
    _packageID = packageId ? *packageId : 0;
    if (!packageId)
        LogManager::LogError("EnforceShowRewardWindow: the data is not a package id");
    ShowRewards();
}

void EnforceShowRewardWindow::ShowRewards()
{
    const auto* package
        = GameDataModule::GameDataCache::GetDataSet<GameDataModule::PackageDataSet>().GetPackageDataByID(
            _packageID);
    if (!package)
        LogManager::LogError("EnforceShowRewardWindow: no package " + std::to_string(_packageID));
    // A missing package becomes an empty list, so the code below hides the cells left from an
    // earlier showing.
    const std::vector<RewardWidgetArg> args
        = package ? RewardWidget::PackageDataConvertor(*package) : std::vector<RewardWidgetArg>();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i < _rewardWidgetList.size()) {
            _rewardWidgetList[i]->IsVisible(true);
            _rewardWidgetList[i]->Show(args[i]);
            continue;
        }
        Engine::GameObject* row
            = (static_cast<int>(i) < kCellsInFirstRow ? _rewardUIOne : _rewardUITwo).Get();
        // Cells are made strictly in index order, so the new one lands at position i and matches
        // args[i].
        _rewardWidgetList.push_back(
            UIManager::CreateWidget<RewardWidget>(row ? &row->transform() : nullptr, args[i]));
    }
    for (std::size_t i = args.size(); i < _rewardWidgetList.size(); ++i)
        _rewardWidgetList[i]->IsVisible(false);
    const std::size_t firstRow = std::min<std::size_t>(args.size(), kCellsInFirstRow);
    LayOutRow(_rewardWidgetList, 0, firstRow);
    // firstRow is never above args.size(), so the difference cannot wrap. Six rewards give rows of
    // 4 and 2; three give 3 and 0, and the second call does nothing.
    LayOutRow(_rewardWidgetList, firstRow, args.size() - firstRow);
}

void EnforceShowRewardWindow::OnEnterBtn()
{
    // The message goes out through the after-close callback, so listeners act once this window is
    // gone.
    DoSomethingAfterCloseWindow(
        [] { Engine::MessageBus::Instance().Broadcast(Native::GameEvent::OnCloseShowRewardWindow); });
}

} // namespace HotfixModule
